/*
 * Raises a line edit's length cap to the largest int and returns the same box.
 */
#include "components/OneLineBox.h"

#include <QLineEdit>

#include <limits>

QLineEdit *keepWholeText(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}
