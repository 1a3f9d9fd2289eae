#pragma once
// Checks of a template text against its row: line layout, length, writes,
// placeholders, sample and phrase rules.
#include "letters/TemplateCatalogue.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>

// One text as its row describes it. The layout lists the lines in order:
// H heading, B empty line, Ln the label "Letter n:", Sn the n-th step
// title, a number that many sample lines. A title "text|n" is that text
// followed by a further n words; a title "n.|w" is told in w words.
struct Row {
    const char *topic;
    TemplateMode mode;
    const char *heading;
    const char *layout;
    int length;
    int writes;
    QStringList titles;
    QString placeholders; // "XX=7 Your_City=6"; those not named occur nowhere
};

inline QStringList checkTitle(const QString &line, const QString &title)
{
    const int bar = title.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return line == title ? QStringList() : QStringList{QStringLiteral("title: ") + line};
    const QString prefix = title.left(bar) + QLatin1Char(' ');
    const int words = title.mid(bar + 1).toInt();
    if (!line.startsWith(prefix))
        return {QStringLiteral("title: ") + line};
    const int got = line.mid(prefix.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (got != words)
        return {QStringLiteral("title has %1 words, not %2: ").arg(got).arg(words) + line};
    return {};
}

inline QStringList checkSample(const QString &line, TemplateMode mode, int maxSentences, QChar &lastInitial)
{
    QStringList faults;
    if (line.isEmpty() || line.startsWith(QLatin1String("Letter ")) || line.contains(QRegularExpression(QStringLiteral("^\\d+\\. "))))
        return {QStringLiteral("sample line expected: ") + line};
    if (mode == TemplateMode::Sentences) {
        static const QRegularExpression end(QStringLiteral("[.!?](?=\\s|$)"));
        const int sentences = int(line.count(end));
        if (!(line.endsWith(QLatin1Char('.')) || line.endsWith(QLatin1Char('!'))) || sentences < 1
            || sentences > maxSentences)
            faults << QStringLiteral("sample of %1 sentences: ").arg(sentences) + line;
    } else if (mode == TemplateMode::Phrases) {
        const int words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        if (!line.at(0).isUpper() || QStringLiteral(".!?,;:").contains(line.back()) || words < 2 || words > 9)
            faults << QStringLiteral("phrase: ") + line;
        if (line.at(0) < lastInitial)
            faults << QStringLiteral("phrase out of order: ") + line;
        lastInitial = line.at(0);
    }
    return faults;
}

// Every fault of the text against its row; empty when it matches.
inline QStringList checkText(const TemplateText &t, const Row &row, int maxSentences)
{
    QStringList faults;
    const QString text = t.text();
    if (text.size() != row.length)
        faults << QStringLiteral("length %1, not %2").arg(text.size()).arg(row.length);
    if (t.runs.size() != row.writes)
        faults << QStringLiteral("%1 writes, not %2").arg(t.runs.size()).arg(row.writes);
    for (const QString &run : t.runs)
        if (!run.endsWith(QLatin1String("\r\n")))
            faults << QStringLiteral("a write ends inside a line");
    if (!text.endsWith(QLatin1String("\r\n")) || text.endsWith(QLatin1String("\r\n\r\n")))
        faults << QStringLiteral("does not end with exactly one line end");
    if (text.count(QLatin1Char('\r')) != text.count(QLatin1String("\r\n")) || text.count(QLatin1Char('\n')) != text.count(QLatin1String("\r\n")))
        faults << QStringLiteral("a lone CR or LF");
    for (QChar c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\r') && c != QLatin1Char('\n')) || c.unicode() > 0x7e)
            faults << QStringLiteral("character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    QMap<QString, int> want{{QStringLiteral("XX"), 0}, {QStringLiteral("YY"), 0}, {QStringLiteral("Your_City"), 0}};
    for (const QString &p : row.placeholders.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        want[p.section(QLatin1Char('='), 0, 0)] = p.section(QLatin1Char('='), 1).toInt();
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        if (text.count(it.key()) != it.value())
            faults << QStringLiteral("%1 %2 times, not %3").arg(it.key()).arg(text.count(it.key())).arg(it.value());

    const QStringList lines = text.chopped(2).split(QLatin1String("\r\n"));
    int at = 0;
    QChar initial;
    auto next = [&]() -> QString { return at < lines.size() ? lines.at(at++) : QStringLiteral("<missing>"); };
    const QStringList layout = QString::fromLatin1(row.layout).split(QLatin1Char('/'));
    for (const QString &token : layout) {
        if (token == QLatin1String("H")) {
            const QString line = next();
            if (line != QLatin1String(row.heading))
                faults << QStringLiteral("heading: ") + line;
        } else if (token == QLatin1String("B")) {
            const QString line = next();
            if (!line.isEmpty())
                faults << QStringLiteral("empty line expected before: ") + line;
        } else if (token.startsWith(QLatin1Char('L'))) {
            const QString line = next();
            if (line != QStringLiteral("Letter %1:").arg(token.mid(1)))
                faults << QStringLiteral("label expected: ") + line;
        } else if (token.startsWith(QLatin1Char('S'))) {
            faults << checkTitle(next(), row.titles.value(token.mid(1).toInt() - 1));
            initial = QChar();
        } else {
            for (int n = token.toInt(); n > 0; --n) {
                const QString line = next();
                if (line.endsWith(QLatin1Char(' ')))
                    faults << QStringLiteral("blank at the end: ") + line;
                faults << checkSample(line, row.mode, maxSentences, initial);
            }
        }
    }
    if (at != lines.size())
        faults << QStringLiteral("%1 lines more than the layout").arg(lines.size() - at);
    return faults;
}

// One test case per row, named by topic and kind.
inline void addRowCases(const QList<Row> &rows)
{
    QTest::addColumn<int>("row");
    const char *const kinds[] = {"Letters", "Sentences", "Phrases"};
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(QString::fromLatin1(rows[i].topic) + QLatin1Char(' ')
                                 + QLatin1String(kinds[int(rows[i].mode)])))
            << i;
}

// The text the catalogue gives the row's topic and kind matches the row.
inline void verifyRow(const Row &r, int maxSentences)
{
    const TemplateText *t = TemplateCatalogue::find(QString::fromLatin1(r.topic), r.mode);
    QVERIFY(t);
    const QStringList faults = checkText(*t, r, maxSentences);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Each text serves one kind of one topic: find gives every pair its own
// text, and only the exact topic text finds anything (not the category's
// node, not a topic without its "...").
inline void verifyRoutes(const QList<Row> &rows, const QList<TemplateText> &texts, const QString &category)
{
    QCOMPARE(texts.size(), rows.size());
    QSet<const TemplateText *> seen;
    for (const Row &r : rows) {
        const TemplateText *t = TemplateCatalogue::find(QString::fromLatin1(r.topic), r.mode);
        QVERIFY(t);
        QCOMPARE(t->topic, QString::fromLatin1(r.topic));
        QCOMPARE(t->kinds, QList<TemplateMode>{r.mode});
        QVERIFY(!seen.contains(t));
        seen.insert(t);
    }
    QVERIFY(!TemplateCatalogue::find(category, TemplateMode::Letters));
    QVERIFY(!TemplateCatalogue::find(QString::fromLatin1(rows.first().topic).chopped(3), TemplateMode::Letters));
}
