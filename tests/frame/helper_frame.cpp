/*
 * Registers counting factories for the four section windows with Forms, so each build of one adds
 * to created under its name. Tests then fetch windows by name and list the shown ones, and
 * destruction unloads every form.
 */
#include "helper_frame.h"
#include "address/frmnotes3.h"
#include "core/Forms.h"
#include "core/frmnotes.h"
#include "notes/frmnotes2.h"
#include "password/frmnotes4.h"
#include "reminder/frmnotes1.h"

namespace {
template <class T> void countFactory(QHash<QString, int> *counts, const char *name)
{
    Forms::registerFactory(QLatin1String(name), [counts, name] {
        // operator[] adds a zero entry on the first build, so a window loaded once reads 1 and a
        // second load reads 2.
        ++(*counts)[QLatin1String(name)];
        return new T;
    });
}
} // namespace

FrameFixture::FrameFixture()
{
    countFactory<frmnotes1>(&created, "frmnotes1");
    countFactory<frmnotes2>(&created, "frmnotes2");
    countFactory<frmnotes3>(&created, "frmnotes3");
    countFactory<frmnotes4>(&created, "frmnotes4");
}

FrameFixture::~FrameFixture() { Forms::unloadAll(); }

SectionWindow *FrameFixture::window(const QString &name) const
{
    if (name == QLatin1String("frmnotes"))
        return Forms::get<frmnotes>();
    return qobject_cast<SectionWindow *>(Forms::byName(name));
}

QStringList FrameFixture::visibleWindows() const
{
    QStringList out;
    for (const char *n : {"frmnotes", "frmnotes1", "frmnotes2", "frmnotes3", "frmnotes4"})
        if (auto *w = qobject_cast<QWidget *>(Forms::find(QLatin1String(n))); w && w->isVisible())
            out << QLatin1String(n);
    return out;
}
