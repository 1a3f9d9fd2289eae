#pragma once
#include "notes/NoteFinder.h"

#include <QString>

class QTextEdit;
class QWidget;

// The Find dialog's work on the print window's text: the position of the
// last match and which of Find Next, Replace and Replace All may be pressed.
// Positions are int, so matches far down a long list are found like any
// other. Messages go through platform::Prompts.
class PrintSearch {
public:
    // Same numbers as the rich-text box's find options.
    enum Option { WholeWord = 2, MatchCase = 4 };

    PrintSearch(QTextEdit *box, QWidget *dialogParent);

    int FindPos = 0;             // last match; -1 after a search that found nothing
    bool nextEnabled = false;    // Find Next
    bool replaceEnabled = false; // Replace and Replace All

    // From the top. Found: all three buttons on; not found: all three off.
    bool Find(const QString &what, int options);
    // After the last match (from the top after a miss). A miss turns Replace
    // and Replace All off and leaves Find Next as it is.
    bool FindNext(const QString &what, int options);
    // Replaces the selection when it is a match of `what`, then looks for the
    // next match after the text just put in, so the new text is never found
    // again. Any other selection, or none, is left alone.
    bool Replace(const QString &what, const QString &with, int options);
    // Every match from the top in one pass, as one undo step; text put in is
    // never searched again. Then "Replacing done.". Returns the count.
    int ReplaceAll(const QString &what, const QString &with, int options);
    // The search text changed: the three wait for the next Find.
    void SearchTextChanged() { nextEnabled = replaceEnabled = false; }

private:
    int searchFrom(const QString &what, int from, int options);
    void notFound();

    QTextEdit *m_box;
    QWidget *m_parent;
    NoteFinder m_finder;
};
