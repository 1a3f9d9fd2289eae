#include "helper_richtext.h"
#include "TestEnv.h"
#include "richtext/RtfPicture.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

static QString escaped(const QString &s)
{
    QString out;
    for (QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QString describeDocument(const QTextDocument *doc)
{
    QString out;
    const QFont def = doc->defaultFont();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        out += QStringLiteral("P %1 li=%2 fi=%3 ri=%4")
                   .arg(a & Qt::AlignHCenter ? "center" : a & Qt::AlignJustify ? "justify" : a & Qt::AlignRight ? "right" : "left")
                   .arg(qRound(bf.leftMargin() * 15))
                   .arg(qRound(bf.textIndent() * 15))
                   .arg(qRound(bf.rightMargin() * 15));
        if (const QTextList *l = b.textList())
            out += l->format().style() == QTextListFormat::ListDisc ? QStringLiteral(" bullet") : QStringLiteral(" numbered");
        out += QLatin1Char('\n');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (cf.isImageFormat()) {
                const QTextImageFormat f = cf.toImageFormat();
                out += QStringLiteral("  PIC kind=%1 %2x%3 bytes=%4\n")
                           .arg(f.property(rtfpic::PropKind).toInt())
                           .arg(qRound(f.width() * 15))
                           .arg(qRound(f.height() * 15))
                           .arg(f.property(rtfpic::PropBytes).toByteArray().size());
                continue;
            }
            const QStringList fam = cf.fontFamilies().toStringList();
            QString attrs = QStringLiteral("font=%1 size=%2")
                                .arg(fam.isEmpty() ? def.family() : fam.first())
                                .arg(cf.fontPointSize() > 0 ? cf.fontPointSize() : def.pointSizeF());
            if (cf.fontWeight() >= QFont::DemiBold) attrs += QStringLiteral(" b");
            if (cf.fontItalic()) attrs += QStringLiteral(" i");
            if (cf.fontUnderline()) attrs += QStringLiteral(" u");
            if (cf.fontStrikeOut()) attrs += QStringLiteral(" s");
            if (cf.hasProperty(QTextFormat::ForegroundBrush))
                attrs += QStringLiteral(" color=") + cf.foreground().color().name();
            if (cf.hasProperty(QTextFormat::BackgroundBrush))
                attrs += QStringLiteral(" bg=") + cf.background().color().name();
            out += QStringLiteral("  \"%1\" %2\n").arg(escaped(fr.text()), attrs);
        }
    }
    return out;
}

QString fixturePath(const QString &name)
{
    return testSourceDir() + QStringLiteral("/richtext/fixtures/") + name;
}

QByteArray readFixture(const QString &name)
{
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
