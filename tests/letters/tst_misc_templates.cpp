#include "helper_shapecheck.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Each Misc text against the form it must keep: heading, exact size, the
// order of its lines (labels, step titles, bullets, blank lines and the
// lines that end with a blank), its writes, titles, quoted lines and
// placeholders.
namespace {

// Counts of every placeholder mark, as "XX=3 Your_City=1"; marks not named
// must not occur.
QMap<QString, int> placeholders(const QString &text)
{
    static const QStringList marks = {QStringLiteral("XX"),
                                      QStringLiteral("Your_City"),
                                      QStringLiteral("Your Name"),
                                      QStringLiteral("Your Co."),
                                      QStringLiteral("(Your order here)"),
                                      QStringLiteral("(signature here)"),
                                      QStringLiteral("(Signature)"),
                                      QStringLiteral("____"),
                                      QStringLiteral("...")};
    static const QRegularExpression lone(QStringLiteral("(?<![A-Za-z])X(?![A-Za-z])"));
    QMap<QString, int> out;
    for (const QString &m : marks)
        if (text.count(m))
            out[m] = text.count(m);
    int x = 0;
    for (auto it = lone.globalMatch(text); it.hasNext(); it.next())
        ++x;
    if (x)
        out[QStringLiteral("X")] = x;
    return out;
}

QMap<QString, int> parseCounts(const QString &counts)
{
    QMap<QString, int> out;
    for (const QString &item : counts.split(u';', Qt::SkipEmptyParts)) {
        const int eq = item.lastIndexOf(u'=');
        out[item.left(eq)] = item.mid(eq + 1).toInt();
    }
    return out;
}

} // namespace

class tst_misc_templates : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("layout");
        // A title exactly, or "#n" for a step title of n words after its number.
        QTest::addColumn<QStringList>("titles");
        // Lines that must appear in this order: exactly, or by the start
        // given before a "*".
        QTest::addColumn<QStringList>("quoted");
        // "mark=count;..." for every placeholder mark the text holds.
        QTest::addColumn<QString>("marks");

        const QString encourage = QStringLiteral("Write a letter of encouragement");
        const QString gift = QStringLiteral("Write a letter to accompany a gift");
        const QString sentences = QStringLiteral("Sentences");
        const QString phrases = QStringLiteral("Phrases");
        const QStringList encourageTitles = {
            QStringLiteral("1. Mention the situation for which your reader needs encouragement or motivation."),
            QStringLiteral("#13"), QStringLiteral("3. Close on a positive note")};
        const QStringList giftTitles = {QStringLiteral("1. Refer to the reason you are giving the gift"),
                                        QStringLiteral("2. Mention the gift"),
                                        QStringLiteral("3. Close with warm wishes")};

        QTest::newRow("encouragement letters")
            << encourage << "L" << "Write a letter of encouragement/Motivation" << 2585 << 24 << 1
            << "H_L_x_L_x_L_x_L_x3_L_x2" << QStringList() << QStringList() << "XX=3";
        QTest::newRow("encouragement sentences") << encourage << "S" << sentences << 2179 << 25 << 1
                                                 << "H_T_x5_T_x5_T_x5" << encourageTitles << QStringList()
                                                 << "XX=3;Your_City=1";
        QTest::newRow("encouragement phrases") << encourage << "P" << phrases << 1775 << 77 << 4
                                               << "H_T_x20_T_x25_T_x22" << encourageTitles << QStringList() << "";
        QTest::newRow("gift letters") << gift << "L" << "Write a letter to accompany a gift" << 821 << 13 << 1
                                      << "H_L_x_L_x_L_x" << QStringList() << QStringList() << "";
        QTest::newRow("gift sentences") << gift << "S" << sentences << 1464 << 34 << 2 << "H_T_x9_T_x8_T_x7"
                                        << giftTitles << QStringList() << "";
        QTest::newRow("gift phrases") << gift << "P" << phrases << 1491 << 73 << 3 << "H_T_x21_T_x20_T_x22"
                                      << giftTitles << QStringList() << "";
        const QString recommend = QStringLiteral("Write a recommendatin");
        const QStringList recommendTitles = {
            QStringLiteral("#36"), QStringLiteral("#26"),
            QStringLiteral("3. Discuss the person's qualifications for the position."),
            QStringLiteral("4. If appropriate, give reasons for the termination of the individual's employment."),
            QStringLiteral("#14")};
        QTest::newRow("recommendation letters")
            << recommend << "L" << "Write a recommendatin or a reference about someone" << 4372 << 31 << 1
            << "HL_x_x3_L_x_L_x4_L_x9" << QStringList()
            << QStringList{QStringLiteral("Letter 4:"), QStringLiteral("CONFIDENTIAL*"), QStringLiteral("TO:*"),
                           QStringLiteral("FROM:*"), QStringLiteral("Acquaintance with the candidate--*"),
                           QStringLiteral("Integrity--*"), QStringLiteral("Education--*"), QStringLiteral("Manner--*")}
            << "XX=11;Your_City=2";
        QTest::newRow("recommendation sentences")
            << recommend << "S" << sentences << 6783 << 77 << 3 << "H_T_x9_T_x12_T_x16_T_x7_T_x17" << recommendTitles
            << QStringList{QStringLiteral("TO:*"), QStringLiteral("FROM:*"), QStringLiteral("DATE:*"),
                           QStringLiteral("RE:*")}
            << "XX=30;Your_City=1";
        QTest::newRow("recommendation phrases") << recommend << "P" << phrases << 4564 << 137 << 7
                                                << "H_Tx7_T_x22_xT_x42_T_x23_T_x27" << recommendTitles
                                                << QStringList() << "XX=3";

        const QString enquiries = QStringLiteral("Enquiries-Information");
        const QString responding = QStringLiteral("Responding to Enquiries");
        const QString orders = QStringLiteral("Orders");
        const QString salesLetters = QStringLiteral("Sales Letters");
        const QString keyPhrases = QStringLiteral("Useful Key Phrases ");
        const QString language = QStringLiteral("Important Language to Remember");
        auto bullet = [](const char *label) {
            return QString(kBullet) + QStringLiteral("  ") + QLatin1String(label) + u'*';
        };
        const QStringList none;

        QTest::newRow("enquiries letters")
            << enquiries << "L" << "Enquiries - Asking for Information" << 1154 << 31 << 1
            << "H_x_x+_x_x2x+_2x2x+2_x+_x+_x+_x+_x_x_x+" << none
            << QStringList{QStringLiteral("An example letter"), QStringLiteral("Your Name"),
                           QStringLiteral("(Signature) "), QStringLiteral("Your Name")}
            << "Your Name=2;(Signature)=1";
        QTest::newRow("enquiries phrases")
            << enquiries << "SP" << language << 620 << 10 << 1 << "H_B+B3B+BB+2" << none
            << QStringList{bullet("The Start: "), bullet("Giving Reference: "),
                           bullet("Requesting a Catalogue, Brochure, Etc.: "),
                           bullet("Requesting Further Information: "), bullet("Signature: ")}
            << "...=6";
        QTest::newRow("responding letters")
            << responding << "L" << "Responding to Enquiries and Requests for Information" << 1235 << 35 << 1
            << "H_x_x_x_x+xx+_x4x+_x+_x+_x+_x+_x+_x+_x+_x2x+" << none
            << QStringList{QStringLiteral("An example letter"), QStringLiteral("Your Co. "),
                           QStringLiteral("(Signature) "), QStringLiteral("Your Name"), QStringLiteral("Your Co. ")}
            << "XX=3;Your Name=1;Your Co.=2;(Signature)=1";
        QTest::newRow("responding phrases")
            << responding << "SP" << language + u' ' << 798 << 12 << 1 << "H+_B+_B+_B+_B+_B+_" << none
            << QStringList{bullet("The Start: "), bullet("Thanking the Potential Customer for His/Her Interest: "),
                           bullet("Providing Requested Materials: "), bullet("Providing Additional Information: "),
                           bullet("Closing a Letter Hoping for Future Business: ")}
            << "...=11";
        QTest::newRow("orders letters")
            << orders << "L" << "Orders " << 564 << 28 << 1 << "H+_x_x_x+2_x+_x+_x+_x_x+_x+_x_x_x_x+" << none
            << QStringList{QStringLiteral("Example Letters"), QStringLiteral("(Your order here)  "),
                           QStringLiteral("(signature here)"), QStringLiteral("NOTE:*")}
            << "(Your order here)=1;(signature here)=1";
        QTest::newRow("orders phrases") << orders << "SP" << keyPhrases << 143 << 7 << 1 << "H+_B+_B+_B+" << none
                                        << none << "...=2";
        QTest::newRow("sales letters")
            << salesLetters << "L" << "Sales Letters " << 918 << 31 << 1 << "H+_x_x4_x_x2_xx+_x+_x_x_x+_x_x_x_"
            << none
            << QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)"),
                           QStringLiteral("Your Name")}
            << "XX=3;Your Name=1;(signature here)=1";
        QTest::newRow("sales phrases") << salesLetters << "SP" << keyPhrases << 339 << 11 << 1
                                       << "H+_B+_B+_B+_B+_B+" << none << none << "X=2;...=4";
        const QString account = QStringLiteral("Account Terms and Conditions");
        const QString claim = QStringLiteral("Claim Letters");
        const QString adjustment = QStringLiteral("Claim Adjustment Letters");
        QTest::newRow("account letters")
            << account << "L" << "Account Terms and Conditions " << 1334 << 16 << 1 << "H+_x_x_x+_x+_x+_x+_x_" << none
            << QStringList{QStringLiteral("An example letter"), QStringLiteral("Dear ____, ")} << "____=1";
        QTest::newRow("account phrases") << account << "SP" << keyPhrases << 324 << 14 << 1
                                         << "H+_B+_B+_B+_B+_B+_B+_" << none << none << "...=8";
        QTest::newRow("claim letters")
            << claim << "L" << "Claim Letters " << 819 << 33 << 1 << "H+_x_x_x_x+_x_x_x_x_x+_x+_x_x_x+_x_x_x" << none
            << QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)")}
            << "(signature here)=1";
        QTest::newRow("claim phrases") << claim << "SP" << keyPhrases << 321 << 11 << 1 << "H+_B+_B+_B+_B+_B+"
                                       << none << none << "...=4";
        QTest::newRow("adjustment letters")
            << adjustment << "L" << "Claim Adjustment Letters" << 825 << 37 << 1
            << "H_x_x_x_x_x_x_x_x_x_x+_x+_x_x_x+_x_x_x_x" << none
            << QStringList{QStringLiteral("Example Letter"), QStringLiteral("(signature here)")}
            << "(signature here)=1";
        QTest::newRow("adjustment phrases") << adjustment << "SP" << keyPhrases << 279 << 9 << 1 << "H+_B+_B+_B+_B+"
                                            << none << none << "X=1;...=3";
    }

    void texts()
    {
        QFETCH(QString, topic);
        QFETCH(QString, kinds);
        QFETCH(QString, heading);
        QFETCH(int, length);
        QFETCH(int, lineCount);
        QFETCH(int, writes);
        QFETCH(QString, layout);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, quoted);
        QFETCH(QString, marks);

        const TemplateText *t = TemplateCatalogue::find(topic, kindsOf(kinds).first());
        QVERIFY(t);
        QCOMPARE(t->kinds, kindsOf(kinds));
        for (TemplateMode mode : kindsOf(kinds))
            QCOMPARE(TemplateCatalogue::find(topic, mode), t);
        const QString text = t->text();
        QCOMPARE(text.size(), length);
        QVERIFY(text.endsWith(kCrLf));
        QCOMPARE(text.count(kCrLf), lineCount);
        QCOMPARE(text.count(u'\n'), lineCount); // no bare LF or CR
        QCOMPARE(text.count(u'\r'), lineCount);
        for (QChar c : text)
            QVERIFY2(c == u'\r' || c == u'\n' || c == kBullet || (c.unicode() >= 0x20 && c.unicode() < 0x7f),
                     qPrintable(topic));

        QCOMPARE(t->runs.size(), writes);
        for (const QString &run : t->runs)
            QVERIFY(run.endsWith(kCrLf));

        const QStringList lines = linesOf(text);
        QCOMPARE(lines.first(), heading);
        QStringList shape;
        for (int i = 0; i < lines.size(); ++i)
            shape.append(lineClass(i, lines[i]));
        QCOMPARE(shape, expandLayout(layout));

        int label = 0;
        QStringList stepTitles;
        for (int i = 0; i < lines.size(); ++i) {
            if (shape[i] == u"L")
                QCOMPARE(lines[i], QStringLiteral("Letter %1:").arg(++label));
            if (shape[i] == u"T")
                stepTitles.append(lines[i]);
            // A bullet, its two blanks, then the words.
            if (shape[i].startsWith(u'B')) {
                QVERIFY2(lines[i].startsWith(QString(kBullet) + QStringLiteral("  ")), qPrintable(lines[i]));
                QVERIFY2(lines[i].at(3) != u' ', qPrintable(lines[i]));
            }
            // No line ends in two blanks but the order placeholder's.
            QVERIFY2(!lines[i].endsWith(QStringLiteral("  ")) || lines[i] == QStringLiteral("(Your order here)  "),
                     qPrintable(lines[i]));
        }
        QCOMPARE(stepTitles.size(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QVERIFY(stepTitles[i].startsWith(QStringLiteral("%1. ").arg(i + 1)));
            if (titles[i].startsWith(u'#'))
                QCOMPARE(stepTitles[i].split(u' ').size() - 1, titles[i].mid(1).toInt());
            else
                QCOMPARE(stepTitles[i], titles[i]);
        }

        int from = 0;
        for (const QString &q : quoted) {
            const bool prefix = q.endsWith(u'*');
            const QString want = prefix ? q.chopped(1) : q;
            while (from < lines.size() && !(prefix ? lines[from].startsWith(want) : lines[from] == want))
                ++from;
            QVERIFY2(from < lines.size(), qPrintable(q));
            ++from;
        }

        QCOMPARE(placeholders(text), parseCounts(marks));

        if (kinds == u"P")
            verifyPhraseLines(lines, shape);
    }

    // The Phrases text repeats the Sentences text's step titles.
    void phrasesShareTitles_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::newRow("encouragement") << QStringLiteral("Write a letter of encouragement");
        QTest::newRow("gift") << QStringLiteral("Write a letter to accompany a gift");
        QTest::newRow("recommendation") << QStringLiteral("Write a recommendatin");
    }
    void phrasesShareTitles()
    {
        QFETCH(QString, topic);
        QCOMPARE(stepTitleLines(topic, TemplateMode::Phrases), stepTitleLines(topic, TemplateMode::Sentences));
    }

    // Every kind of every topic reaches exactly one text, and the business
    // topics show one text for Sentences and Phrases.
    void routing()
    {
        const QList<TemplateText> texts = miscTemplates();
        QSet<QString> seen;
        for (const TemplateText &t : texts) {
            for (TemplateMode mode : t.kinds) {
                const TemplateText *found = TemplateCatalogue::find(t.topic, mode);
                QVERIFY(found);
                QCOMPARE(found->text(), t.text());
                const QString key = t.topic + QString::number(int(mode));
                QVERIFY(!seen.contains(key));
                seen.insert(key);
            }
            QVERIFY(t.kinds == QList<TemplateMode>{TemplateMode::Letters} ||
                    t.kinds == QList<TemplateMode>{TemplateMode::Sentences} ||
                    t.kinds == QList<TemplateMode>{TemplateMode::Phrases} ||
                    t.kinds == (QList<TemplateMode>{TemplateMode::Sentences, TemplateMode::Phrases}));
        }
        QCOMPARE(texts.size(), 23);
        QCOMPARE(seen.size(), 30);
        int total = 0;
        for (const TemplateText &t : texts)
            total += t.text().size();
        QCOMPARE(total, 35707);
        // The one sample web address, on a domain kept for examples.
        QStringList withWebAddress;
        for (const TemplateText &t : texts)
            if (t.text().contains(QStringLiteral("www.")))
                withWebAddress.append(t.topic);
        QCOMPARE(withWebAddress, QStringList{QStringLiteral("Responding to Enquiries")});
        QVERIFY(TemplateCatalogue::find(withWebAddress.first(), TemplateMode::Letters)
                    ->text()
                    .contains(QStringLiteral("www.example.com")));
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Misc"), TemplateMode::Letters));
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Write a recommendation"), TemplateMode::Letters));
    }
};

QTEST_APPLESS_MAIN(tst_misc_templates)
#include "tst_misc_templates.moc"
