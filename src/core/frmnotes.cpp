#include "core/frmnotes.h"

#include <QPushButton>
#include <QVBoxLayout>

frmnotes::frmnotes()
{
    setWindowTitle(QStringLiteral("Malvorin"));
    setFixedSize(320, 480);
    auto *lay = new QVBoxLayout(this);
    for (const char *name : {"Reminder", "Notes", "Address", "Password"})
        lay->addWidget(new QPushButton(QLatin1String(name), this));
}

void frmnotes::Pocni() { showMinimized(); }
