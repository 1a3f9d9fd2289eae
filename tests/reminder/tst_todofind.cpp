#include "reminder/TodoFinder.h"

#include <QtTest>

namespace {
// "anna" lies at 5, 25 (before an apostrophe), 36 (inside "annabel") and 44 (as "ANNA").
const QString kText = QStringLiteral("Call Anna\nAnnual report; anna's cat\nannabel ANNA");
}

class TestTodoFind : public QObject {
    Q_OBJECT
private slots:
    // Successive results of Find then Find Next until "String not found.",
    // and the next Find Next starting over.
    void sequence_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<int>("options");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("any case") << "anna" << 0 << QList<int>{5, 25, 36, 44, -1, 5};
        QTest::newRow("match case") << "anna" << 4 << QList<int>{25, 36, -1, 25};
        // 36 drops out because "annabel" goes on past the needle; an apostrophe still ends the
        // word at 25.
        QTest::newRow("whole word") << "anna" << 2 << QList<int>{5, 25, 44, -1, 5};
        QTest::newRow("whole word, match case") << "Anna" << 6 << QList<int>{5, -1, 5};
        QTest::newRow("at the first character") << "call" << 0 << QList<int>{0, -1, 0};
        QTest::newRow("not there") << "zebra" << 0 << QList<int>{-1, -1};
        // The needle's newline matches the text's own, so one hit at 5.
        QTest::newRow("across a line end") << "Anna\nAnnual" << 0 << QList<int>{5, -1};
        QTest::newRow("empty string") << "" << 0 << QList<int>{-1};
    }
    void sequence()
    {
        QFETCH(QString, needle);
        QFETCH(int, options);
        QFETCH(QList<int>, positions);
        TodoFinder f;
        QCOMPARE(f.FindPos, 0);
        QList<int> got{f.find(kText, needle, options)};
        while (got.size() < positions.size())
            got << f.findNext(kText, needle, options);
        QCOMPARE(got, positions);
    }

    // Find Next with a new string goes on from the last match; Find starts over.
    void nextKeepsPosition()
    {
        TodoFinder f;
        QCOMPARE(f.find(kText, "report", 0), 17);
        // No "Call" follows offset 17, so -1; the next call wraps to 0.
        QCOMPARE(f.findNext(kText, "Call", 0), -1);
        QCOMPARE(f.findNext(kText, "Call", 0), 0);
        QCOMPARE(f.find(kText, "cat", 0), 32);
        QCOMPARE(TodoFinder::notFoundMessage(), QStringLiteral("String not found."));
    }
};

QTEST_MAIN(TestTodoFind)
#include "tst_todofind.moc"
