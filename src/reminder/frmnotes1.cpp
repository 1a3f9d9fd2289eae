#include "reminder/frmnotes1.h"

#include "core/Closing.h"
#include "core/SectionSpecs.h"
#include "core/frmstick.h"
#include "reminder/ReminderContent.h"

frmnotes1::frmnotes1() : SectionWindow(sectionFrameSpec(1))
{
    setObjectName(QStringLiteral("frmnotes1"));
    content = new ReminderContent(this);
    content->setGeometry(0, 0, width(), qMin(height(), 430));
    // The frame's own pictures and labels stay above the planner.
    content->lower();
    content->createSticker = [] {
        auto *s = new frmstick;
        s->show();
    };
    addSectionLabels(this, 1);
    // Its unsaved message is asked about by its own Close and by every
    // other road that ends the program (the tray menu's Exit).
    Closing::registerQuestion(this, [this] { return content->askSaveBeforeQuit(); });
}

frmnotes1::~frmnotes1() { Closing::unregisterQuestion(this); }

bool frmnotes1::sv1() { return content->sv1(); }
bool frmnotes1::sv3() { return content->sv3(); }

bool frmnotes1::RemoveFiredReminders(const QStringList &keys, const QStringList &messages)
{
    return content->RemoveFiredReminders(keys, messages);
}

void frmnotes1::Sacremi() { content->Sacremi(); }
void frmnotes1::Form_Unload() { content->Sacremi(); }
void frmnotes1::todo1() { content->todo1(); }
void frmnotes1::todo2() { content->todo2(); }
void frmnotes1::todo3() { content->todo3(); }
void frmnotes1::todo4() { content->todo4(); }
void frmnotes1::todo5() { content->todo5(); }

void frmnotes1::Form_Activate()
{
    SectionWindow::Form_Activate();
    content->Form_Activate();
}

void frmnotes1::ResetHoverImages()
{
    SectionWindow::ResetHoverImages();
    content->ResetHoverImages();
}

