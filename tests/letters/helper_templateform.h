#pragma once
// One table notation and one checker for the template texts of every
// category: each test file gives its rows and its category's rules.
#include "letters/TemplateCatalogue.h"

#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

// One text as its row states it.
struct TemplateForm {
    QString topic;
    QString kinds; // the kinds the text serves, in order: "L", "S", "P" or "SP"
    QString heading;
    int length = 0;
    int writes = 0;
    // The lines in order, tokens split by "/": H the heading, _ an empty
    // line, L the label "Letter n:", T the step title "n. ...", B a bullet
    // line, a number: that many other lines (samples). A "+" after a token:
    // its lines end with a blank.
    QString layout;
    // The step titles: exactly, "#n" for the number and n words, or
    // "text|n" for the text and n words more.
    QStringList titles;
    // "XX=2;Your_City=1": how often each of the category's marks occurs;
    // a mark not named occurs nowhere.
    QString marks;
    // Lines that occur in this order: exactly, or by the start before a "*".
    QStringList quoted = {};
};

// What a category asks beyond the form.
struct TemplateRules {
    // The marks counted, by name and pattern; `optionalMarks` are counted
    // only where a row names them (ordinary words elsewhere).
    QList<QPair<QString, QString>> marks;
    QStringList optionalMarks = {};
    QString extraChars = {};        // allowed beside printable ASCII, CR and LF
    int phraseMinWords = 2;         // a sample line of a Phrases text
    int phraseMaxWords = 0;         // 0: phrase lines are not checked
    bool phraseByInitial = false;   // in order by first letter (else by the line, any case)
    bool phraseCapital = true;
    QString sentenceEnds = {};      // the last character of a Sentences sample; empty: not checked
    int maxSentences = 0;           // per Sentences sample; 0: not counted
    bool samplesWithoutBlanks = false; // no sample line ends with a blank
    bool runsEndLines = true;       // every write ends with a line end
    QString lastTwoBlanks = {};     // the one line allowed to end in two blanks; empty: not checked
    bool noLeadingBlank = false;    // no line begins with a blank
    bool titlesNumbered = true;     // the step titles count 1, 2, 3 ...
    QString bulletLead = {};        // how every bullet line begins, a word following; empty: not checked
};

// The rules of the Announce and Thank texts: plain placeholders; Sentences
// samples of one to `maxSentences` sentences ending in a full stop or an
// exclamation mark, Phrases of two to nine words in order of their first
// letter; no sample ends with a blank.
inline TemplateRules plainPlaceholderRules(int maxSentences)
{
    TemplateRules r;
    r.marks = {{QStringLiteral("XX"), QStringLiteral("XX")},
               {QStringLiteral("YY"), QStringLiteral("YY")},
               {QStringLiteral("Your_City"), QStringLiteral("Your_City")}};
    r.phraseMaxWords = 9;
    r.phraseByInitial = true;
    r.sentenceEnds = QStringLiteral(".!");
    r.maxSentences = maxSentences;
    r.samplesWithoutBlanks = true;
    return r;
}

inline TemplateMode templateMode(QChar c)
{
    return c == u'L' ? TemplateMode::Letters : c == u'S' ? TemplateMode::Sentences : TemplateMode::Phrases;
}

inline QStringList templateLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the final line end
    return lines;
}

// The layout of the lines in the table's notation.
inline QString templateLayout(const QStringList &lines)
{
    static const QRegularExpression label(QStringLiteral("^Letter \\d+:$"));
    static const QRegularExpression title(QStringLiteral("^\\d+\\. "));
    QStringList out;
    int run = 0;
    bool runBlank = false;
    auto flush = [&] {
        if (run)
            out << QString::number(run) + (runBlank ? QStringLiteral("+") : QString());
        run = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        const bool blank = l.endsWith(u' ');
        QString k = i == 0                     ? QStringLiteral("H")
                    : l.isEmpty()              ? QStringLiteral("_")
                    : label.match(l).hasMatch() ? QStringLiteral("L")
                    : title.match(l).hasMatch() ? QStringLiteral("T")
                    : l.startsWith(QChar(0x2022)) ? QStringLiteral("B")
                                                  : QString();
        if (k.isEmpty()) {
            if (run && runBlank != blank)
                flush();
            runBlank = blank;
            ++run;
            continue;
        }
        flush();
        out << k + (blank ? QStringLiteral("+") : QString());
    }
    flush();
    return out.join(u'/');
}

inline int templateWords(const QString &s) { return s.simplified().split(u' ', Qt::SkipEmptyParts).size(); }

// Every fault of the text against its row and its category's rules; empty
// when it matches.
inline QStringList templateFaults(const TemplateForm &row, const TemplateRules &rules)
{
    QStringList faults;
    auto fault = [&faults](const QString &f) { faults << f; };
    const TemplateText *t = TemplateCatalogue::find(row.topic, templateMode(row.kinds.at(0)));
    if (!t)
        return {QStringLiteral("no text")};
    QList<TemplateMode> kinds;
    for (QChar c : row.kinds) {
        kinds << templateMode(c);
        if (TemplateCatalogue::find(row.topic, templateMode(c)) != t)
            fault(QStringLiteral("kind %1 finds another text").arg(c));
    }
    if (t->topic != row.topic || t->kinds != kinds)
        fault(QStringLiteral("topic or kinds differ"));

    const QString text = t->text();
    if (text.size() != row.length)
        fault(QStringLiteral("length %1, not %2").arg(text.size()).arg(row.length));
    // (Empty lines at the end are the layout's last tokens.)
    if (!text.endsWith(QLatin1String("\r\n")))
        fault(QStringLiteral("does not end with a line end"));
    if (text.count(u'\r') != text.count(QLatin1String("\r\n")) || text.count(u'\n') != text.count(QLatin1String("\r\n")))
        fault(QStringLiteral("a lone CR or LF"));
    for (QChar c : text)
        if (!(c == u'\r' || c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x7f) || rules.extraChars.contains(c)))
            fault(QStringLiteral("character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));

    if (t->runs.size() != row.writes)
        fault(QStringLiteral("%1 writes, not %2").arg(t->runs.size()).arg(row.writes));
    for (int i = 0; i < t->runs.size(); ++i) {
        const bool ends = t->runs[i].endsWith(QLatin1String("\r\n"));
        const bool nextStarts = i + 1 < t->runs.size() && t->runs[i + 1].startsWith(QLatin1String("\r\n"));
        if (t->runs[i].isEmpty() || !(ends || (!rules.runsEndLines && nextStarts)))
            fault(QStringLiteral("write %1 ends inside a line").arg(i));
    }

    const QStringList lines = templateLines(text);
    if (lines.value(0) != row.heading)
        fault(QStringLiteral("heading: ") + lines.value(0));
    const QString layout = templateLayout(lines);
    if (layout != row.layout)
        fault(QStringLiteral("layout ") + layout);

    // Labels and titles in number order; the sample lines by the kind.
    static const QRegularExpression label(QStringLiteral("^Letter \\d+:$"));
    static const QRegularExpression title(QStringLiteral("^\\d+\\. "));
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](?=\\s|$)"));
    const TemplateMode kind = kinds.first();
    int labels = 0, titles = 0;
    QString previous;
    for (int i = 1; i < lines.size(); ++i) {
        const QString &l = lines[i];
        if (!rules.lastTwoBlanks.isNull() && l.endsWith(QLatin1String("  ")) && l != rules.lastTwoBlanks)
            fault(QStringLiteral("two blanks at the end: ") + l);
        if (rules.noLeadingBlank && l.startsWith(u' '))
            fault(QStringLiteral("blank at the start: ") + l);
        if (l.startsWith(QChar(0x2022)) && !rules.bulletLead.isEmpty()
            && !(l.startsWith(rules.bulletLead) && l.size() > rules.bulletLead.size() && l.at(rules.bulletLead.size()) != u' '))
            fault(QStringLiteral("bullet: ") + l);
        if (l.isEmpty() || l.startsWith(QChar(0x2022)))
            continue;
        if (label.match(l).hasMatch()) {
            if (l != QStringLiteral("Letter %1:").arg(++labels))
                fault(QStringLiteral("label out of order: ") + l);
            continue;
        }
        if (title.match(l).hasMatch()) {
            const QString want = row.titles.value(titles++);
            const int bar = want.indexOf(u'|');
            const bool ok = rules.titlesNumbered && !l.startsWith(QStringLiteral("%1. ").arg(titles)) ? false
                            : want.startsWith(u'#')                            ? templateWords(l) - 1 == want.mid(1).toInt()
                            : bar >= 0 ? l.startsWith(want.left(bar) + u' ')
                                             && templateWords(l.mid(bar + 1)) == want.mid(bar + 1).toInt()
                                       : l == want;
            if (!ok)
                fault(QStringLiteral("title: ") + l);
            previous.clear();
            continue;
        }
        if (rules.samplesWithoutBlanks && l.endsWith(u' '))
            fault(QStringLiteral("blank at the end: ") + l);
        if (kind == TemplateMode::Sentences && !rules.sentenceEnds.isEmpty()) {
            const int sentences = int(l.count(sentenceEnd));
            if (!rules.sentenceEnds.contains(l.back()) || (rules.maxSentences && (sentences < 1 || sentences > rules.maxSentences)))
                fault(QStringLiteral("sample of %1 sentences: ").arg(sentences) + l);
        }
        if (kind == TemplateMode::Phrases && rules.phraseMaxWords) {
            const int words = templateWords(l);
            if (words < rules.phraseMinWords || words > rules.phraseMaxWords || QStringLiteral(".!?,;:").contains(l.back())
                || (rules.phraseCapital && !l.at(0).isUpper()))
                fault(QStringLiteral("phrase: ") + l);
            const QString key = rules.phraseByInitial ? l.left(1) : l.trimmed().toLower();
            if (rules.phraseByInitial ? key < previous : previous.compare(key, Qt::CaseInsensitive) > 0)
                fault(QStringLiteral("phrase out of order: ") + l);
            previous = key;
        }
    }
    if (titles != row.titles.size())
        fault(QStringLiteral("%1 titles, not %2").arg(titles).arg(row.titles.size()));

    QMap<QString, int> want;
    for (const QString &m : row.marks.split(u';', Qt::SkipEmptyParts))
        want[m.left(m.lastIndexOf(u'='))] = m.mid(m.lastIndexOf(u'=') + 1).toInt();
    for (const auto &m : rules.marks) {
        if (rules.optionalMarks.contains(m.first) && !want.contains(m.first))
            continue;
        const int got = int(text.count(QRegularExpression(m.second)));
        if (got != want.value(m.first))
            fault(QStringLiteral("%1 %2 times, not %3").arg(m.first).arg(got).arg(want.value(m.first)));
    }

    int from = 0;
    for (const QString &q : row.quoted) {
        const bool prefix = q.endsWith(u'*');
        const QString line = prefix ? q.chopped(1) : q;
        while (from < lines.size() && !(prefix ? lines[from].startsWith(line) : lines[from] == line))
            ++from;
        if (from++ >= lines.size())
            fault(QStringLiteral("line missing or out of order: ") + q);
    }
    return faults;
}

// One test case per row, named by topic and kinds.
inline void addTemplateRows(const QList<TemplateForm> &rows)
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].topic + u' ' + rows[i].kinds)) << i;
}

inline void verifyTemplateRow(const TemplateForm &row, const TemplateRules &rules)
{
    const QStringList faults = templateFaults(row, rules);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Each text serves one kind of one topic: find gives every pair its own
// text, and only the exact topic text finds anything (not the category's
// node, not a topic without its "...").
inline void verifyRoutes(const QList<TemplateForm> &rows, const QList<TemplateText> &texts, const QString &category)
{
    QCOMPARE(texts.size(), rows.size());
    QSet<const TemplateText *> seen;
    for (const TemplateForm &r : rows) {
        const TemplateText *t = TemplateCatalogue::find(r.topic, templateMode(r.kinds.at(0)));
        QVERIFY(t);
        QCOMPARE(t->topic, r.topic);
        QCOMPARE(t->kinds, QList<TemplateMode>{templateMode(r.kinds.at(0))});
        QVERIFY(!seen.contains(t));
        seen.insert(t);
    }
    QVERIFY(!TemplateCatalogue::find(category, TemplateMode::Letters));
    QVERIFY(!TemplateCatalogue::find(rows.first().topic.chopped(3), TemplateMode::Letters));
}

// The numbered step titles of a topic's text of one kind.
inline QStringList stepTitleLines(const QString &topic, TemplateMode mode)
{
    QStringList out;
    for (const QString &line : templateLines(TemplateCatalogue::find(topic, mode)->text()))
        if (!line.isEmpty() && line.at(0).isDigit())
            out.append(line);
    return out;
}
