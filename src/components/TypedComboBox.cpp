#include "components/TypedComboBox.h"
#include "components/OneLineBox.h"

#include <QComboBox>
#include <QLineEdit>

void makeTypedComboBox(QComboBox *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer there is no inline completion, and the box matches
    // its items with the letter case as typed, so a text that is not an item
    // is never swapped for one.
    box->setCompleter(nullptr);
    keepWholeText(box->lineEdit());
}
