#pragma once
#include "core/SectionWindow.h"

#include <QHash>
#include <QString>

// Registers the four section windows by name, counting how often each is
// created, and loads the hub.
struct FrameFixture {
    FrameFixture();
    ~FrameFixture();
    QHash<QString, int> created;
    SectionWindow *window(const QString &name) const;
    // Names of the frame windows on screen, in hub-then-section order.
    QStringList visibleWindows() const;
};
