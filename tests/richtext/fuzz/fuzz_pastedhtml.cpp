// libFuzzer target for pasted HTML: any input, taken as the clipboard's
// text, is given its lengths in pixels and read as Qt reads a paste. Crashes,
// hangs and out-of-bounds accesses show through the sanitizers; a second
// pass that changes the text again means the first left a length behind.
#include "richtext/PastedHtml.h"

#include <QGuiApplication>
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
    if (size > 1024 * 1024)
        return 0;
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString once = pastedhtml::forQt(html);
    const QString twice = pastedhtml::forQt(once);
    if (twice != once) {
        fprintf(stderr, "lengths left behind\n--- once\n%s\n--- twice\n%s\n", qPrintable(once), qPrintable(twice));
        abort();
    }
    QTextDocument doc;
    doc.setUndoRedoEnabled(false);
    doc.setHtml(once);
    return 0;
}
