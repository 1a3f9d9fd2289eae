#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Every Accept text is checked against its fixed form: heading, layout of
// headings, labels, step titles and sample lines, exact length, how many
// writes put it into the box, placeholders, and the rules of phrase lines.

namespace {

// One line class per token: H heading, _ empty line, L "Letter n:" label,
// T numbered step title; a run of sample lines is shown as its count.
QString shapeOf(const QStringList &lines)
{
    static const QRegularExpression label(QStringLiteral("^Letter \\d+:$"));
    static const QRegularExpression title(QStringLiteral("^\\d+\\. "));
    QStringList out;
    int run = 0;
    auto flush = [&] {
        if (run)
            out << QString::number(run);
        run = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        QString k;
        if (i == 0)
            k = QStringLiteral("H");
        else if (l.isEmpty())
            k = QStringLiteral("_");
        else if (label.match(l).hasMatch())
            k = QStringLiteral("L");
        else if (title.match(l).hasMatch())
            k = QStringLiteral("T");
        else {
            ++run;
            continue;
        }
        flush();
        out << k;
    }
    flush();
    return out.join(QLatin1Char('/'));
}

int wordCount(const QString &s)
{
    return s.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

// Marks counted in every text; "State" only where a row names it, as it is
// an ordinary word elsewhere.
const QList<QPair<QString, QString>> &marks()
{
    static const QList<QPair<QString, QString>> list = {
        {QStringLiteral("XX"), QStringLiteral("\\bXX\\b")},
        {QStringLiteral("X"), QStringLiteral("\\bX\\b")},
        {QStringLiteral("YY"), QStringLiteral("\\bYY\\b")},
        {QStringLiteral("Y"), QStringLiteral("\\bY\\b")},
        {QStringLiteral("Your_City"), QStringLiteral("Your_City")},
        {QStringLiteral("(address)"), QStringLiteral("\\(address\\)")},
        {QStringLiteral("Your Country Club"), QStringLiteral("Your Country Club")},
        {QStringLiteral("Your Name"), QStringLiteral("Your Name")},
        {QStringLiteral("..."), QStringLiteral("\\.\\.\\.")},
        {QStringLiteral("State"), QStringLiteral("\\bState\\b")},
    };
    return list;
}

} // namespace

class tst_accept_templates : public QObject {
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void routing();
};

void tst_accept_templates::form_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("titles"); // "#n": a title of n words after its number
    QTest::addColumn<QString>("placeholders");

    const int L = int(TemplateMode::Letters), S = int(TemplateMode::Sentences), P = int(TemplateMode::Phrases);
    // clang-format off
    QTest::newRow("1 Appreciation Letters") << QStringLiteral("Appreciation...") << L << QStringLiteral("Accept and express appreciation for a suggestion") << 2493 << 1
        << QStringLiteral("H/_/L/_/3/_/L/_/3/_/L/_/3/_/L/_/1")
        << QStringList{}
        << QStringLiteral("XX=1");
    QTest::newRow("2 Appreciation Sentences") << QStringLiteral("Appreciation...") << S << QStringLiteral("Sentences") << 2946 << 2
        << QStringLiteral("H/_/T/_/8/_/T/_/7/_/T/_/7/_/T/_/7")
        << QStringList{"1. Express appreciation for the suggestion", "2. Explain how you plan to implement the suggestion.", "3. Indicate the benefits that will result from this action.", "4. Close with an expression of appreciation."}
        << QStringLiteral("XX=2|Your_City=1");
    QTest::newRow("3 Appreciation Phrases") << QStringLiteral("Appreciation...") << P << QStringLiteral("Phrases") << 2702 << 5
        << QStringLiteral("H/_/T/_/27/T/23/_/T/_/20/_/T/_/23")
        << QStringList{"1. Express appreciation for the suggestion", "2. Explain how you plan to implement the suggestion.", "3. Indicate the benefits that will result from this action.", "4. Close with an expression of appreciation."}
        << QStringLiteral("");
    QTest::newRow("4 Business appointment Letters") << QStringLiteral("Business appointment...") << L << QStringLiteral("Accept an invitation for a business appointment") << 1471 << 1
        << QStringLiteral("H/_/L/_/2/L/_/1/L/_/2/L/_/2")
        << QStringList{}
        << QStringLiteral("XX=2|Your_City=1");
    QTest::newRow("5 Business appointment Sentences") << QStringLiteral("Business appointment...") << S << QStringLiteral("Sentences") << 2131 << 1
        << QStringLiteral("H/_/T/_/7/T/_/6/T/_/8")
        << QStringList{"1. Express thanks for the invitation", "#14", "3. State that you look forward to the meeting"}
        << QStringLiteral("XX=1|Your_City=6");
    QTest::newRow("6 Business appointment Phrases") << QStringLiteral("Business appointment...") << P << QStringLiteral("Phrases") << 1702 << 3
        << QStringLiteral("H/_/T/_/22/_/T/_/20/_/1/T/_/19")
        << QStringList{"1. Express thanks for the invitation", "#14", "3. State that you look forward to the meeting"}
        << QStringLiteral("Your_City=1");
    QTest::newRow("7 Event Letters") << QStringLiteral("Event...") << L << QStringLiteral("Accept an invitation to an event") << 1325 << 1
        << QStringLiteral("H/_/L/_/1/L/_/3/L/_/1/L/_/2")
        << QStringList{}
        << QStringLiteral("XX=1|Your_City=1");
    QTest::newRow("8 Event Sentences") << QStringLiteral("Event...") << S << QStringLiteral("Sentences") << 2461 << 2
        << QStringLiteral("H/_/T/_/12/_/T/_/11/_/T/_/11")
        << QStringList{"1. Express your pleasure at being invited and accept the invitation.", "2. Confirm detailes regarding travel, time, place, and accommodations.", "3. Express your expectations for the event."}
        << QStringLiteral("XX=1|Your_City=3");
    QTest::newRow("9 Event Phrases") << QStringLiteral("Event...") << P << QStringLiteral("Phrases") << 1625 << 3
        << QStringLiteral("H/_/T/_/22/_/T/_/20/_/T/_/19")
        << QStringList{"1. Express your pleasure at being invited and accept the invitation.", "2. Confirm detailes regarding travel, time, place, and accommodations.", "3. Express your expectations for the event."}
        << QStringLiteral("");
    QTest::newRow("10 Formal invitation Letters") << QStringLiteral("Formal invitation...") << L << QStringLiteral("Accept a formal invitation to a social event.") << 1189 << 1
        << QStringLiteral("H/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1/_/L/_/1")
        << QStringList{}
        << QStringLiteral("XX=7|X=4|YY=1|Your_City=4|Your Country Club=1|(address)=1");
    QTest::newRow("11 Formal invitation Sentences") << QStringLiteral("Formal invitation...") << S << QStringLiteral("Sentences") << 1666 << 1
        << QStringLiteral("H/_/T/_/1/_/1/_/1/_/1/_/1/_/T/_/1/_/1/_/1/_/1/_/1")
        << QStringList{"#37", "2. If necessary, send any regrets at the close of your acceptance."}
        << QStringLiteral("XX=5|X=8|Y=1|Your_City=4|(address)=1|State=1");
    QTest::newRow("12 Formal invitation Phrases") << QStringLiteral("Formal invitation...") << P << QStringLiteral("Phrases") << 697 << 1
        << QStringLiteral("H/_/T/_/18/_/T/_/9")
        << QStringList{"1. Announce that you accept the invitation.", "2. If necessary, send any regrets at the close of your acceptance."}
        << QStringLiteral("");
    QTest::newRow("13 Gift Letters") << QStringLiteral("Gift...") << L << QStringLiteral("Decline to accept a gift") << 1185 << 1
        << QStringLiteral("H/_/L/_/1/L/_/2/L/_/1/L/_/1")
        << QStringList{}
        << QStringLiteral("");
    QTest::newRow("14 Gift Sentences") << QStringLiteral("Gift...") << S << QStringLiteral("Sentences") << 1420 << 1
        << QStringLiteral("H/_/T/_/5/T/_/5/T/1/_/4")
        << QStringList{"#16", "2. Give a brief reson for your refusal.", "3. End on a positive note."}
        << QStringLiteral("XX=2");
    QTest::newRow("15 Gift Phrases") << QStringLiteral("Gift...") << P << QStringLiteral("Phrases") << 2820 << 4
        << QStringLiteral("H/_/T/_/21/T/_/27/_/T/_/18")
        << QStringList{"#16", "2. Give a brief reson for your refusal.", "3. End on a positive note."}
        << QStringLiteral("");
    QTest::newRow("16 Honorary Letters") << QStringLiteral("Honorary...") << L << QStringLiteral("Accept a request to serve in a honorary position") << 2156 << 1
        << QStringLiteral("H/L/2/L/2/L/2/L/2")
        << QStringList{}
        << QStringLiteral("Your_City=2");
    QTest::newRow("17 Honorary Sentences") << QStringLiteral("Honorary...") << S << QStringLiteral("Sentences") << 3201 << 2
        << QStringLiteral("H/_/T/_/7/_/T/_/7/_/T/_/6/_/T/_/7")
        << QStringList{"1. Graciously express your willingness to serve.", "#16", "#19", "4. Express a wish for the organization's future success."}
        << QStringLiteral("XX=3|Your_City=1");
    QTest::newRow("18 Honorary Phrases") << QStringLiteral("Honorary...") << P << QStringLiteral("Phrases") << 2610 << 5
        << QStringLiteral("H/T/_/24/_/T/_/19/_/T/_/23/_/T/_/21")
        << QStringList{"1. Graciously express your willingness to serve.", "#16", "#19", "4. Express a wish for the organization's future success."}
        << QStringLiteral("");
    QTest::newRow("19 Honor Letters") << QStringLiteral("Honor...") << L << QStringLiteral("Accept an honor") << 2051 << 1
        << QStringLiteral("H/L/1/L/1/L/1/L/2")
        << QStringList{}
        << QStringLiteral("XX=1|Your_City=3");
    QTest::newRow("20 Honor Sentences") << QStringLiteral("Honor...") << S << QStringLiteral("Sentences") << 3229 << 2
        << QStringLiteral("H/T/6/T/7/T/5/T/7")
        << QStringList{"#13", "#32", "#13", "4. Close by expressing sincere appreciation for the honor."}
        << QStringLiteral("XX=2|Your_City=3");
    QTest::newRow("21 Honor Phrases") << QStringLiteral("Honor...") << P << QStringLiteral("Phrases") << 2508 << 4
        << QStringLiteral("H/_/T/20/T/22/T/22/T/21")
        << QStringList{"#13", "#32", "#13", "4. Close by expressing sincere appreciation for the honor."}
        << QStringLiteral("Your_City=1");
    QTest::newRow("22 Informal invitation Letters") << QStringLiteral("Informal invitation...") << L << QStringLiteral("Accept an informal invitation to a social event") << 1135 << 1
        << QStringLiteral("H/_/L/_/2/L/_/1/L/_/1/L/_/1")
        << QStringList{}
        << QStringLiteral("");
    QTest::newRow("23 Informal invitation Sentences") << QStringLiteral("Informal invitation...") << S << QStringLiteral("Sentences") << 2465 << 2
        << QStringLiteral("H/_/T/13/T/11")
        << QStringList{"#20", "2. Express your anticipation of an enjoyable time."}
        << QStringLiteral("XX=1|Your_City=4");
    QTest::newRow("24 Informal invitation Phrases") << QStringLiteral("Informal invitation...") << P << QStringLiteral("Phrases") << 1389 << 3
        << QStringLiteral("H/_/T/_/30/T/_/17")
        << QStringList{"#20", "2. Express your anticipation of an enjoyable time."}
        << QStringLiteral("");
    QTest::newRow("25 Job offer Letters") << QStringLiteral("Job offer...") << L << QStringLiteral("Accept a job offer") << 2518 << 1
        << QStringLiteral("H/_/L/_/1/_/1/_/L/_/1/_/1/_/1/_/L/_/1/_/1/_/1/_/L/_/1/_/1")
        << QStringList{}
        << QStringLiteral("XX=5");
    QTest::newRow("26 Job offer Sentences") << QStringLiteral("Job offer...") << S << QStringLiteral("Sentences") << 4490 << 1
        << QStringLiteral("H/_/T/12/T/7/T/8/T/7")
        << QStringList{"#19", "#15", "3. If appropriate, indicate how you will make your next contact.", "4. Reaffirm your interest or appreciation."}
        << QStringLiteral("XX=5|Your_City=1");
    QTest::newRow("27 Job offer Phrases") << QStringLiteral("Job offer...") << P << QStringLiteral("Phrases") << 2415 << 9
        << QStringLiteral("H/_/T/_/26/_/T/_/19/_/T/_/21/_/T/_/19")
        << QStringList{"1. Begin by expressing your pleasure in accepting the offer", "2. Confirm the relevant details.", "3. If appropriate, indicate how you will make your next contact.", "4. Reaffirm your interest"}
        << QStringLiteral("Your_City=1");
    QTest::newRow("28 Resignation Letters") << QStringLiteral("Resignation...") << L << QStringLiteral("Accept a resignation") << 1737 << 1
        << QStringLiteral("H/_/L/2/_/L/1/L/_/1/L/_/3")
        << QStringList{}
        << QStringLiteral("XX=1");
    QTest::newRow("29 Resignation Sentences") << QStringLiteral("Resignation...") << S << QStringLiteral("Sentences") << 3220 << 2
        << QStringLiteral("H/T/_/8/T/_/9/T/_/8")
        << QStringList{"#36", "#13", "3. Wish the employee future success. If appropriate, express personal sentiments."}
        << QStringLiteral("XX=5");
    QTest::newRow("30 Resignation Phrases") << QStringLiteral("Resignation...") << P << QStringLiteral("Phrases") << 2686 << 5
        << QStringLiteral("H/_/T/_/27/T/_/27/T/_/23")
        << QStringList{"#36", "#13", "3. Wish the employee future success. If appropriate, express personal sentiments."}
        << QStringLiteral("");
    QTest::newRow("31 To perform Letters") << QStringLiteral("To perform...") << L << QStringLiteral("Accept an invitation to speak or perform") << 3671 << 2
        << QStringLiteral("H/_/L/_/4/_/L/_/3/_/L/_/3/_/L/_/1/_/L/_/2")
        << QStringList{}
        << QStringLiteral("XX=3|Your_City=7");
    QTest::newRow("32 To perform Sentences") << QStringLiteral("To perform...") << S << QStringLiteral("Sentences") << 5819 << 4
        << QStringLiteral("H/_/T/_/17/_/T/_/16/_/T/_/9/_/T/_/7/_/T/1/_/9/_/T/_/8")
        << QStringList{"#15", "2. Confirm other specific details, including needs for special equipment.", "3. Inquire about the makeup, interests, and attitudes of the audience.", "4. If appropriate, discuss your fee.", "5. Confirm travel detailes such as itinerary or hausing arrangements.", "6. Express your expectations for the event."}
        << QStringLiteral("XX=6|Your_City=2");
    QTest::newRow("33 To perform Phrases") << QStringLiteral("To perform...") << P << QStringLiteral("Phrases") << 4506 << 7
        << QStringLiteral("H/_/T/_/33/T/_/32/T/_/20/T/_/11/T/20/T/_/30")
        << QStringList{"#15", "2. Confirm other specific details, including needs for special equipment.", "3. Inquire about the makeup, interests, and attitudes of the audience.", "4. If appropriate, discuss your fee.", "5. Confirm travel detailes such as itinerary or hausing arrangements.", "6. Express your expectations for the event."}
        << QStringLiteral("");
    // clang-format on
}

void tst_accept_templates::form()
{
    QFETCH(QString, topic);
    QFETCH(int, mode);
    QFETCH(QString, heading);
    QFETCH(int, length);
    QFETCH(int, writes);
    QFETCH(QString, shape);
    QFETCH(QStringList, titles);
    QFETCH(QString, placeholders);

    const TemplateText *t = TemplateCatalogue::find(topic, TemplateMode(mode));
    QVERIFY(t);
    QCOMPARE(t->topic, topic);
    QCOMPARE(t->kinds, QList<TemplateMode>{TemplateMode(mode)});
    const QString text = t->text();
    QCOMPARE(text.size(), length);
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    QVERIFY(!text.endsWith(QLatin1String("\r\n\r\n")));
    QVERIFY(!text.contains(QLatin1String("\r\n\r\n\r\n")));

    // Writes: runs of whole lines (one text lets its second run begin with
    // the line break of the first's last line); the Phrases text of "Job
    // offer..." goes in as nine pieces at the caret.
    const bool pieces = writes == 9;
    QCOMPARE(t->write, pieces ? TemplateText::Write::Pieces : TemplateText::Write::Whole);
    QCOMPARE(t->runs.size(), writes);
    for (int i = 0; i + 1 < t->runs.size(); ++i) {
        QVERIFY(!t->runs[i].isEmpty());
        QVERIFY2(t->runs[i].endsWith(QLatin1String("\r\n")) || t->runs[i + 1].startsWith(QLatin1String("\r\n")),
                 qPrintable(QStringLiteral("run %1 ends inside a line").arg(i)));
        if (pieces)
            QVERIFY(t->runs[i].endsWith(QLatin1String("\r\n\r\n")));
    }

    QStringList lines = text.split(QLatin1String("\r\n"));
    lines.removeLast();
    QCOMPARE(lines.first(), heading);
    QCOMPARE(shapeOf(lines), shape);

    static const QRegularExpression label(QStringLiteral("^Letter \\d+:$"));
    static const QRegularExpression title(QStringLiteral("^\\d+\\. "));
    const bool phrases = TemplateMode(mode) == TemplateMode::Phrases;
    int labelNo = 0, titleNo = 0;
    QString previous;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &l = lines[i];
        QVERIFY2(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')), qPrintable(l));
        QVERIFY2(l == l.trimmed() || (phrases && l.startsWith(QChar(0x00A0)) && !l.endsWith(QLatin1Char(' '))),
                 qPrintable(QStringLiteral("stray blank: ") + l));
        for (QChar c : l)
            QVERIFY2((c.unicode() >= 0x20 && c.unicode() < 0x7f) || c.unicode() == 0x00A0, qPrintable(l));
        if (i == 0 || l.isEmpty())
            continue;
        if (label.match(l).hasMatch()) {
            QCOMPARE(l, QStringLiteral("Letter %1:").arg(++labelNo));
        } else if (title.match(l).hasMatch()) {
            QVERIFY2(titleNo < titles.size(), qPrintable(l));
            const QString want = titles[titleNo++];
            QVERIFY(l.startsWith(QStringLiteral("%1. ").arg(titleNo)));
            if (want.startsWith(QLatin1Char('#')))
                QCOMPARE(wordCount(l) - 1, want.mid(1).toInt());
            else
                QCOMPARE(l, want);
            previous.clear();
        } else if (phrases) {
            const int words = wordCount(l);
            QVERIFY2(words >= 2 && words <= 11, qPrintable(l));
            QVERIFY2(!QStringLiteral(".!?,;:").contains(l.back()), qPrintable(l));
            QVERIFY2(previous.compare(l.trimmed(), Qt::CaseInsensitive) <= 0,
                     qPrintable(QStringLiteral("out of order: ") + l));
            previous = l.trimmed();
        } else {
            QVERIFY2(QStringLiteral(".!?").contains(l.back()), qPrintable(l));
        }
    }
    QCOMPARE(titleNo, titles.size());

    QMap<QString, int> want;
    for (const QString &p : placeholders.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int eq = p.lastIndexOf(QLatin1Char('='));
        want[p.left(eq)] = p.mid(eq + 1).toInt();
    }
    for (const auto &m : marks()) {
        if (m.first == QLatin1String("State") && !want.contains(m.first))
            continue;
        QCOMPARE(int(text.count(QRegularExpression(m.second))), want.value(m.first));
    }
    const bool nbsp = topic == QLatin1String("Resignation...") && phrases;
    QCOMPARE(int(text.count(QChar(0x00A0))), nbsp ? 1 : 0);
}

void tst_accept_templates::routing()
{
    const QList<TemplateText> own = acceptTemplates();
    QCOMPARE(own.size(), 33);
    QSet<const TemplateText *> seen;
    for (const TemplateText &t : own) {
        QCOMPARE(t.kinds.size(), 1);
        const TemplateText *found = TemplateCatalogue::find(t.topic, t.kinds.first());
        QVERIFY(found);
        QCOMPARE(found->text(), t.text());
        seen.insert(found);
    }
    QCOMPARE(int(seen.size()), own.size());

    // The node text alone decides, whole and exact.
    for (TemplateMode m : {TemplateMode::Letters, TemplateMode::Sentences, TemplateMode::Phrases}) {
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Accept"), m));
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Honor"), m));
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("job offer..."), m));
    }
    const TemplateText *honor = TemplateCatalogue::find(QStringLiteral("Honor..."), TemplateMode::Letters);
    const TemplateText *honorary = TemplateCatalogue::find(QStringLiteral("Honorary..."), TemplateMode::Letters);
    if (honor && honorary) {
        QVERIFY(honor != honorary);
        QVERIFY(honor->text().startsWith(QLatin1String("Accept an honor\r\n")));
    }
}

QTEST_APPLESS_MAIN(tst_accept_templates)
#include "tst_accept_templates.moc"
