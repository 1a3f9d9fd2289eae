#include "address/AddressPrintLayout.h"

#include <QTextEdit>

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
        AddressPrintLayout layout(box);
        QTextCursor block = box->textCursor();
        block.beginEditBlock();
        for (int i = 0; i < n; ++i) {
            layout.write(QStringLiteral("\r\n"));
            layout.writeSeparator(i + 1);
            layout.writeEntry(records.at(i));
            layout.setBold(false);
            if (progress)
                progress(ProgressPercent(i + 1, n));
        }
        block.endEditBlock();
    }
}
