#pragma once
#include <QString>

// Find and Find Next of the To-Do page: positions count characters of the
// page's plain text (a paragraph end counts one). No wrap-around: after
// "String not found." the position is -1, so the next Find Next starts
// again from the top.
class TodoFinder {
public:
    enum Option { WholeWord = 2, MatchCase = 4 };

    // Position of the last match; -1 after a search that found nothing.
    int FindPos = 0;

    // First match of needle in text at or after start, or -1. Whole word:
    // the match is not joined to a letter, digit or "_" on either side.
    static int search(const QString &text, const QString &needle, int start, int options);

    int find(const QString &text, const QString &needle, int options)
    {
        FindPos = search(text, needle, 0, options);
        return FindPos;
    }
    int findNext(const QString &text, const QString &needle, int options)
    {
        FindPos = search(text, needle, FindPos + 1, options);
        return FindPos;
    }
    static QString notFoundMessage() { return QStringLiteral("String not found."); }
};
