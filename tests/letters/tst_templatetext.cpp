/*
 * Checks how templateText splits a raw source into runs, and the category and topic counts and
 * order that the catalogue reports.
 */
#include "letters/TemplateCatalogue.h"

#include <QtTest>

class tst_templatetext : public QObject {
    Q_OBJECT
private slots:
    void sourceForm()
    {
        // The first newline is dropped, the "~~~" line splits the runs, lines end in CRLF, and the
        // blank after "Head" survives.
        const TemplateText t = templateText(QStringLiteral("Outline"), {TemplateMode::Letters}, R"(
Head 
line two
~~~
• third
)");
        QCOMPARE(t.runs.size(), 2);
        QCOMPARE(t.runs[0], QStringLiteral("Head \r\nline two\r\n"));
        QCOMPARE(t.runs[1], QString(QChar(0x2022)) + QStringLiteral(" third\r\n"));
        QCOMPARE(t.text(), t.runs[0] + t.runs[1]);
    }
    void treeOrder()
    {
        QCOMPARE(TemplateCatalogue::categories().size(), 6);
        QCOMPARE(TemplateCatalogue::topics().size(), 40);
        // A topic's index is its node index minus the categories before it: 10 − 2 = 8.
        QCOMPARE(TemplateCatalogue::topics().at(8).text, QStringLiteral("Honorary..."));
        QCOMPARE(TemplateCatalogue::topics().at(9).text, QStringLiteral("Honor..."));
        QCOMPARE(TemplateCatalogue::topics().last().parentKey, QStringLiteral("cvor5"));
    }
};

QTEST_APPLESS_MAIN(tst_templatetext)
#include "tst_templatetext.moc"
