#include "helper_shapecheck.h"
#include "letters/TemplateCatalogue.h"

#include <QRegularExpression>
#include <QtTest>

// Each Compliment text against the form it must keep: heading, exact size,
// the order of its lines (labels, step titles, blank lines, sample lines),
// its writes, its step titles and its placeholders.
class tst_compliment_templates : public QObject {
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
        QTest::addColumn<int>("xx");
        QTest::addColumn<int>("city");

        const QString chair = QStringLiteral("Chairperson or planner...");
        const QString family = QStringLiteral("Employee's family...");
        const QString product = QStringLiteral("Product or service...");
        const QString sales = QStringLiteral("Salesperson or staff...");
        const QString speaker = QStringLiteral("Speaker...");
        const QString sentences = QStringLiteral("Sentences");
        const QString phrases = QStringLiteral("Phrases");
        const QString chairTitle3 = QStringLiteral("3. Express thanks and reaffirm the program's success");
        const QString speakerTitle1 = QStringLiteral("1. Tell the speaker that you enjoyed his or here speech");
        const QString speakerTitle3 = QStringLiteral("3. Conclude by thanking the speaker");
        const QStringList salesTitles = {QStringLiteral("1. Express a compliment or praise for good work done"),
                                         QStringLiteral("2. Acknowledge the effort that produced the positive result"),
                                         QStringLiteral("3. Express confidence in future successes")};
        const QStringList productTitles = {QStringLiteral("#12"), QStringLiteral("2. Elaborate on the compliment"),
                                           QStringLiteral("3. Add a final word of thanks")};

        QTest::newRow("chair letters")
            << chair << "L" << "Compliment or praise a program chairperson or planner" << 1264 << 11 << 1
            << "H_L_xL_xL_x" << QStringList() << 0 << 1;
        QTest::newRow("chair sentences")
            << chair << "S" << sentences << 2096 << 28 << 1 << "H_T_x7T_x6Tx_x6"
            << QStringList{QStringLiteral("1. Compliment the chairperson or planner on the event"),
                           QStringLiteral("2. Specifically mention something about the event that you appreciated"),
                           chairTitle3}
            << 1 << 0;
        QTest::newRow("chair phrases")
            << chair << "P" << phrases << 1312 << 55 << 3 << "H_T_x20T_x19T_x8"
            << QStringList{QStringLiteral("1. Comliment the chairperson or planner on the event"),
                           QStringLiteral("2. Specifically mention something about the event that you appreciated "
                                          "very worthwhile"),
                           chairTitle3}
            << 0 << 0;
        QTest::newRow("family letters")
            << family << "L"
            << "Compliment or praise an employee's family for their contribution to the employee's success" << 2072
            << 14 << 1 << "H_L_xL_xL_xL_x" << QStringList() << 1 << 0;
        QTest::newRow("family sentences") << family << "S" << sentences << 2025 << 18 << 1 << "H_T_x6T_x6"
                                          << QStringList{QStringLiteral("#15"), QStringLiteral("#13")} << 2 << 0;
        QTest::newRow("family phrases") << family << "P" << phrases << 1054 << 45 << 2 << "H_T_x19_T_x19"
                                        << QStringList{QStringLiteral("#15"), QStringLiteral("#13")} << 0 << 0;
        QTest::newRow("product letters")
            << product << "L" << "Compliment or praise a product or service supplier" << 1585 << 20 << 1
            << "H_L_x_L_x_L_x2_L_x3" << QStringList() << 1 << 1;
        QTest::newRow("product sentences") << product << "S" << sentences << 1349 << 27 << 1 << "H_T_x7_T_x5_T_x5"
                                           << productTitles << 1 << 0;
        QTest::newRow("product phrases") << product << "P" << phrases << 1469 << 63 << 3 << "H_Tx18Tx18Tx22"
                                         << productTitles << 0 << 0;
        QTest::newRow("sales letters")
            << sales << "L" << "Compliment or praise a salesperson or a sales staff" << 1840 << 21 << 1
            << "H_L_x_L_x_L_x_L_x_L_x" << QStringList() << 1 << 0;
        QTest::newRow("sales sentences") << sales << "S" << sentences << 1706 << 30 << 1 << "H_T_x8_T_x6_T_x6"
                                         << salesTitles << 0 << 0;
        QTest::newRow("sales phrases") << sales << "P" << phrases << 1750 << 69 << 4 << "H_T_x26T_x20T_x15"
                                       << salesTitles << 0 << 0;
        QTest::newRow("speaker letters") << speaker << "L" << "Compliment or praise a speaker" << 1315 << 11 << 1
                                         << "H_L_xL_xL_x" << QStringList() << 1 << 0;
        QTest::newRow("speaker sentences")
            << speaker << "S" << sentences << 2293 << 36 << 3 << "H_T_x8T_x13_T_x6"
            << QStringList{speakerTitle1, QStringLiteral("#21"), speakerTitle3} << 2 << 0;
        QTest::newRow("speaker phrases")
            << speaker << "P" << phrases << 1881 << 74 << 4 << "H_T_x21T_x25T_x20"
            << QStringList{speakerTitle1,
                           QStringLiteral("2. Mention specifically why you liked about the speech or presentation"),
                           speakerTitle3}
            << 0 << 0;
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
        QFETCH(int, xx);
        QFETCH(int, city);

        const TemplateText *t = TemplateCatalogue::find(topic, kindsOf(kinds).first());
        QVERIFY(t);
        QCOMPARE(t->kinds, kindsOf(kinds));
        const QString text = t->text();
        QCOMPARE(text.size(), length);
        QVERIFY(text.endsWith(kCrLf));
        QCOMPARE(text.count(kCrLf), lineCount);
        QCOMPARE(text.count(u'\n'), lineCount); // no bare LF or CR
        QCOMPARE(text.count(u'\r'), lineCount);
        for (QChar c : text)
            QVERIFY2(c == u'\r' || c == u'\n' || (c.unicode() >= 0x20 && c.unicode() < 0x7f), qPrintable(topic));

        QCOMPARE(t->runs.size(), writes);
        for (const QString &run : t->runs)
            QVERIFY(run.endsWith(kCrLf));

        const QStringList lines = linesOf(text);
        QCOMPARE(lines.first(), heading);
        QStringList shape;
        for (int i = 0; i < lines.size(); ++i)
            shape.append(lineClass(i, lines[i]));
        QCOMPARE(shape, expandLayout(layout));

        // Labels run from "Letter 1:" upward; step titles carry their number.
        int label = 0;
        QStringList stepTitles;
        for (int i = 0; i < lines.size(); ++i) {
            if (shape[i] == u"L")
                QCOMPARE(lines[i], QStringLiteral("Letter %1:").arg(++label));
            if (shape[i] == u"T")
                stepTitles.append(lines[i]);
        }
        QCOMPARE(stepTitles.size(), titles.size());
        for (int i = 0; i < titles.size(); ++i) {
            QVERIFY(stepTitles[i].startsWith(QStringLiteral("%1. ").arg(i + 1)));
            if (titles[i].startsWith(u'#'))
                QCOMPARE(stepTitles[i].split(u' ').size() - 1, titles[i].mid(1).toInt());
            else
                QCOMPARE(stepTitles[i], titles[i]);
        }

        QCOMPARE(text.count(QStringLiteral("XX")), xx);
        QCOMPARE(text.count(QStringLiteral("Your_City")), city);

        if (kinds == u"P")
            verifyPhraseLines(lines, shape);
    }

    // The Phrases text repeats the Sentences text's step titles.
    void phrasesShareTitles_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::newRow("family") << QStringLiteral("Employee's family...");
        QTest::newRow("product") << QStringLiteral("Product or service...");
        QTest::newRow("sales") << QStringLiteral("Salesperson or staff...");
    }
    void phrasesShareTitles()
    {
        QFETCH(QString, topic);
        QCOMPARE(stepTitleLines(topic, TemplateMode::Phrases), stepTitleLines(topic, TemplateMode::Sentences));
    }

    // Each topic answers every kind with a text of its own, and only its own
    // node leads to it.
    void routing()
    {
        const QList<TemplateText> texts = complimentTemplates();
        QCOMPARE(texts.size(), 15);
        int total = 0;
        for (const TemplateText &t : texts)
            total += t.text().size();
        QCOMPARE(total, 25011);
        QSet<QString> seen;
        for (const TemplateText &t : texts) {
            QCOMPARE(t.kinds.size(), 1);
            const TemplateText *found = TemplateCatalogue::find(t.topic, t.kinds.first());
            QVERIFY(found);
            QCOMPARE(found->text(), t.text());
            const QString key = t.topic + QString::number(int(t.kinds.first()));
            QVERIFY(!seen.contains(key));
            seen.insert(key);
            QVERIFY(!TemplateCatalogue::find(t.topic.chopped(3), t.kinds.first()));
        }
        QVERIFY(!TemplateCatalogue::find(QStringLiteral("Compliment"), TemplateMode::Letters));
    }
};

QTEST_APPLESS_MAIN(tst_compliment_templates)
#include "tst_compliment_templates.moc"
