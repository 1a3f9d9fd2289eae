#pragma once
#include "address/AddressRecord.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVector>
#include <functional>

class QTextEdit;

// One big change of the print window's text (Print All, Replace All) as one
// undo step. When it ends the view lays the text out again the way it lays
// out a freshly loaded text, in steps that grow. Left to itself the view
// would lay out the whole changed range in one pass when the change ends,
// which grows much faster than the text on a long list. The view keeps its
// scroll position.
class PrintTextChange {
public:
    // The change is one edit block begun at `edit`: undoing it puts the
    // caret back at that cursor's position.
    PrintTextChange(QTextEdit *box, const QTextCursor &edit);
    ~PrintTextChange();
    PrintTextChange(const PrintTextChange &) = delete;
    PrintTextChange &operator=(const PrintTextChange &) = delete;

private:
    QTextEdit *m_box;
    QTextCursor m_edit;
    int m_scroll;
};

// Writes address entries as formatted text at the caret of a text box, the
// way the print window lays them out: each piece replaces the selection (the
// first one) or follows the one before, in the bold and colour set on the
// caret when it is written. The box's caret ends after the last piece with
// the last format, so text typed next continues in it.
class AddressPrintLayout {
public:
    explicit AddressPrintLayout(QTextEdit *box);
    ~AddressPrintLayout();

    static QColor black() { return QColor(0, 0, 0); }
    static QColor blue() { return QColor(0, 0, 255); }
    static QColor red() { return QColor(255, 0, 0); }

    void setBold(bool on);
    void setColor(const QColor &c);
    // Text at the caret; "\r\n", "\r" and "\n" all break the line.
    void write(const QString &text);

    // A line break, then nine caption/value blocks (first name, second name,
    // group, address, phone, fax, e-mail, web, notes). Captions plain, values
    // bold and indented by five blanks, e-mail and web values blue. Bold is
    // left on after the last value.
    void writeEntry(const AddressRecord &r);
    // "---------- Item No <n> ---------" in red, then black again.
    void writeSeparator(int itemNo);

    // The captions in their order, with the field each one shows.
    struct Block {
        const char *caption;
        int field;
    };
    static const QVector<Block> &blocks();

private:
    QTextEdit *m_box;
    QTextCursor m_cursor;
    QTextCharFormat m_format;
};

// Percentage done after `done` of `total` items, 0 to 100, without overflow
// for any count.
int ProgressPercent(qint64 done, qint64 total);

// Print All's layout without a window: records 0 .. count-1 at the box's
// caret, each after a red numbered separator, bold off after each entry; the
// percentage done is reported after each record. One undo step.
void LayoutAllEntries(QTextEdit *box, const QVector<AddressRecord> &records, int count,
                      const std::function<void(int)> &progress);
