// libFuzzer target for the RTF reader alone: any input is read into a
// document and every block and table cell of it is walked, as the editor
// does when it shows it. Without the writer in the way, the fuzzer spends
// its time on the reader's own paths (damaged tables, shapes, fields).
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

static void walk(QTextFrame *frame)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(child)) {
                for (int r = 0; r < table->rows(); ++r)
                    for (int c = 0; c < table->columns(); ++c) {
                        const QTextTableCell cell = table->cellAt(r, c);
                        if (cell.isValid())
                            (void)cell.lastCursorPosition().position();
                    }
            }
            walk(child);
        } else {
            (void)it.currentBlock().text();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4 * 1024 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    if (rtf::read(input, c))
        walk(doc.rootFrame());
    rtfpic::clearCache();
    return 0;
}
