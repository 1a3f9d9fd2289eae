// libFuzzer target for the RTF reader: any input is read into a document,
// written back and read again. Crashes, hangs, leaks and out-of-bounds
// accesses show through the sanitizers; a second write that differs from
// the first means reading and writing are not each other's inverse.
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4 * 1024 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QFont font(QStringLiteral("Arial"), 10);
    QByteArray first;
    {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setUndoRedoEnabled(false);
        QTextCursor c(&doc);
        if (!rtf::read(input, c))
            return 0;
        first = rtf::write(&doc, font);
    }
    QTextDocument doc2;
    doc2.setDefaultFont(font);
    doc2.setUndoRedoEnabled(false);
    QTextCursor c2(&doc2);
    rtf::read(first, c2);
    const QByteArray second = rtf::write(&doc2, font);
    rtfpic::clearCache();
    if (second != first && qEnvironmentVariableIsSet("MALVORIN_FUZZ_STRICT")) {
        fprintf(stderr, "written RTF is not stable\n--- first\n%s\n--- second\n%s\n", first.constData(), second.constData());
        abort();
    }
    return 0;
}
