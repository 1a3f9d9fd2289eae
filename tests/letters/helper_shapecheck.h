#pragma once
// Checks of the Compliment and Misc template texts by the shape of their
// lines.
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

inline const QString kCrLf = QStringLiteral("\r\n");
inline const QChar kBullet(0x2022);

inline QList<TemplateMode> kindsOf(const QString &code)
{
    QList<TemplateMode> out;
    for (QChar c : code)
        out.append(c == u'L' ? TemplateMode::Letters : c == u'S' ? TemplateMode::Sentences : TemplateMode::Phrases);
    return out;
}

// One letter per line: H heading, _ empty, L "Letter n:", T numbered step
// title, B bullet, x any other line; "+" after it when the line ends with a
// blank.
inline QString lineClass(int index, const QString &line)
{
    static const QRegularExpression label(QStringLiteral("^Letter \\d+:$"));
    static const QRegularExpression step(QStringLiteral("^\\d+\\. "));
    QString c = index == 0                     ? QStringLiteral("H")
                : line.isEmpty()               ? QStringLiteral("_")
                : label.match(line).hasMatch() ? QStringLiteral("L")
                : step.match(line).hasMatch()  ? QStringLiteral("T")
                : line.startsWith(kBullet)     ? QStringLiteral("B")
                                               : QStringLiteral("x");
    if (line.endsWith(u' '))
        c += u'+';
    return c;
}

// "x7" stands for seven x lines, "B+3" for three bullets ending in a blank.
inline QStringList expandLayout(const QString &layout)
{
    static const QRegularExpression token(QStringLiteral("([H_LTBx])(\\+?)(\\d*)"));
    QStringList out;
    auto it = token.globalMatch(layout);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
        for (int i = 0; i < n; ++i)
            out.append(m.captured(1) + m.captured(2));
    }
    return out;
}

inline QStringList linesOf(const QString &text)
{
    QStringList lines = text.split(kCrLf);
    lines.removeLast(); // after the final CR LF
    return lines;
}

// The numbered step titles of a topic's text of one kind.
inline QStringList stepTitleLines(const QString &topic, TemplateMode mode)
{
    QStringList out;
    for (const QString &line : linesOf(TemplateCatalogue::find(topic, mode)->text()))
        if (!line.isEmpty() && line.at(0).isDigit())
            out.append(line);
    return out;
}

// Phrase openers (the x lines of a Phrases text): two to eight words, a
// capital first, no closing punctuation, each step's lines in alphabetical
// order.
inline void verifyPhraseLines(const QStringList &lines, const QStringList &shape)
{
    QStringList step;
    auto checkOrder = [&step] {
        QStringList sorted = step;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(step, sorted);
        step.clear();
    };
    for (int i = 1; i < lines.size(); ++i) {
        if (shape[i] == u"T")
            checkOrder();
        if (shape[i] != u"x")
            continue;
        const QString &p = lines[i];
        const int words = p.split(u' ').size();
        QVERIFY2(words >= 2 && words <= 8, qPrintable(p));
        QVERIFY2(p.at(0).isUpper(), qPrintable(p));
        QVERIFY2(!QStringLiteral(".,;:!?").contains(p.back()), qPrintable(p));
        step.append(p);
    }
    checkOrder();
}
