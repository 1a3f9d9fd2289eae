#include "address/AddressPrintLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <optional>

PrintTextChange::PrintTextChange(QTextEdit *box, const QTextCursor &edit)
    : m_box(box),
      m_edit(edit),
      m_scroll(box->verticalScrollBar()->value())
{
    m_edit.beginEditBlock();
}

PrintTextChange::~PrintTextChange()
{
    QTextDocument *doc = m_box->document();
    const QSizeF page = doc->pageSize();
    // Without a page the layout only forgets the changed lines when the edit
    // ends; giving the page back hands it the whole text as new, which it
    // lays out lazily.
    doc->setPageSize(QSizeF(0, 0));
    m_edit.endEditBlock();
    doc->setPageSize(page);
    if (m_scroll > 0) {
        // The view keeps its place. For that it needs the height of the text,
        // which the layout knows once it has laid out all of it, and tells
        // the view only a moment later: the view hears it now.
        QAbstractTextDocumentLayout *layout = doc->documentLayout();
        emit layout->documentSizeChanged(layout->documentSize());
        m_box->verticalScrollBar()->setValue(m_scroll);
    }
}

AddressPrintLayout::AddressPrintLayout(QTextEdit *box)
    : m_box(box), m_cursor(box->textCursor()), m_format(box->currentCharFormat())
{
}

AddressPrintLayout::~AddressPrintLayout()
{
    // The caret stands after the last piece and keeps the last bold and colour.
    m_box->setTextCursor(m_cursor);
    m_box->setCurrentCharFormat(m_format);
}

void AddressPrintLayout::setBold(bool on) { m_format.setFontWeight(on ? QFont::Bold : QFont::Normal); }

void AddressPrintLayout::setColor(const QColor &c) { m_format.setForeground(QColor(c.red(), c.green(), c.blue())); }

void AddressPrintLayout::write(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A paragraph mark of the text is a line break too.
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    m_cursor.insertText(t, m_format);
}

const QVector<AddressPrintLayout::Block> &AddressPrintLayout::blocks()
{
    static const QVector<Block> list = {
        {"First Name ", AddressRecord::FirstName}, {"Second Name ", AddressRecord::SecondName},
        {"Group ", AddressRecord::Group},          {"Address ", AddressRecord::Address},
        {"Phone ", AddressRecord::Phone},          {"FAX ", AddressRecord::Fax},
        {"Email ", AddressRecord::Email},          {"URL ", AddressRecord::Web},
        {"Comments ", AddressRecord::Notes},
    };
    return list;
}

void AddressPrintLayout::writeEntry(const AddressRecord &r)
{
    const QString crlf = QStringLiteral("\r\n");
    write(crlf);
    bool coloured = false;
    for (const Block &b : blocks()) {
        if (coloured) {
            setColor(black());
            coloured = false;
        }
        setBold(false);
        write(QString::fromLatin1(b.caption) + crlf);
        setBold(true);
        if (b.field == AddressRecord::Email || b.field == AddressRecord::Web) {
            setColor(blue());
            coloured = true;
        }
        write(QStringLiteral("     ") + r[b.field] + crlf);
    }
}

void AddressPrintLayout::writeSeparator(int itemNo)
{
    setColor(red());
    write(QStringLiteral("---------- Item No ") + QString::number(itemNo) + QStringLiteral(" ---------\r\n"));
    setColor(black());
}

int ProgressPercent(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    return int(qBound(qint64(0), done * 100 / total, qint64(100)));
}

void LayoutAllEntries(QTextEdit *box, const QVector<AddressRecord> &records, int count,
                      const std::function<void(int)> &progress)
{
    const int n = qMax(0, qMin(count, int(records.size())));
    {
        // The caret is placed after the edit has ended, so the view lays
        // out the new text once, when it scrolls there.
        AddressPrintLayout layout(box);
        std::optional<PrintTextChange> change;
        if (n > 0)
            change.emplace(box, box->textCursor());
        for (int i = 0; i < n; ++i) {
            layout.write(QStringLiteral("\r\n"));
            layout.writeSeparator(i + 1);
            layout.writeEntry(records.at(i));
            layout.setBold(false);
            if (progress)
                progress(ProgressPercent(i + 1, n));
        }
    }
}
