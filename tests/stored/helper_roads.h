#pragma once
// The saves of the user's lists and texts, made as the user makes them:
// the address book, Notes (rich and plain text), the To-Do list and the
// Priority and Remind lists.
#include "notes/NotesDocument.h"
#include "reminder/ReminderContent.h"
#include "richtext/RichTextBox.h"

#include <QString>

// The windows the roads save from.
struct RoadWindows {
    RoadWindows();
    ReminderContent reminder;
    RichTextBox editor, viewer;
    NotesDocument notes;
};

// The data rows "road" and "file" of those roads (the columns with them).
void addDataFileRoads();
// Writes the file of a road ("address", "notes", "todo", "priority",
// "remind") as the program wrote it before; false on failure.
bool writeOldFile(const QString &road, const QString &path);
// The user's change ("new" in it) saved by the road; true when the road
// says it saved. *change: what the window or the list holds afterwards.
bool changeAndSave(RoadWindows &w, const QString &road, const QString &path, QString *change);
