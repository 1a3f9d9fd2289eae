/*
 * Builds the layout values (FrameSpec) of the hub window and of the four section windows, and adds
 * each section window's switch labels. hubFrameSpec fills in fixed values. sectionFrameSpec takes
 * each section's entries from parallel tables indexed by section. addSectionLabels takes one row
 * of captions, targets and places and hands it to the SectionWindow. Both clamp the section number
 * to 1..4, so a row is always read.
 */
#include "core/SectionSpecs.h"

// No range check here: section 3 gives "frmnotes3", and 7 gives "frmnotes7".
QString sectionWindowName(int section) { return QStringLiteral("frmnotes%1").arg(section); }

FrameSpec hubFrameSpec()
{
    FrameSpec s;
    // The caption and the tray name share one text.
    s.caption = s.trayName = QStringLiteral("Malvorin");
    s.skin = QStringLiteral("skins/hub.png");
    s.skinSize = QSize(320, 480);
    s.sizeRefName = QStringLiteral("Image5");
    s.clockTimerName = QStringLiteral("Timer23");
    s.clockInterval = 1000;
    s.imgMini = twips(4440, 6345, 195, 195);
    s.imgExit = twips(4440, 6735, 195, 195);
    s.imgHelp = twips(4440, 150, 195, 195);
    // The clock box is wide enough for the longest formats (seconds and
    // the day-half); the armed alarm time stands above its right end, clear
    // of the clock.
    s.lblVreme = twips(1215, 6570, 2925, 345);
    s.imgSet = twips(570, 6465, 480, 480);
    s.imgStop = twips(690, 6510, 480, 480);
    s.lblAlarm = twips(3000, 6210, 1140, 195);
    s.helpTip = QStringLiteral("Help");
    s.setTip = QStringLiteral(" Set Alarm ");
    s.hub = true;
    s.iconStem = QStringLiteral("hub");
    return s;
}

FrameSpec sectionFrameSpec(int section)
{
    static const char *const names[] = {"Reminder", "Notes", "Address", "Password"};
    static const char *const skins[] = {"reminder", "notes", "address", "password"};
    static const char *const refs[] = {"Image21", "Image34", "Image31", "Image26"};
    static const char *const timers[] = {"Timer2", "Timer3", "Timer4", "Timer5"};
    // The Notes window's clock timer fires every 500 ms; the others fire every 1000 ms.
    static const int intervals[] = {1000, 500, 1000, 1000};
    static const char *const drags[] = {"Label7", "Label7", "Label16", "Label7"};
    static const int dragLeft[] = {15, 0, 0, 30};
    static const int dragTop[] = {6465, 6465, 6480, 6480};
    // Title pictures: left of imgMini and top of the row.
    static const int titleLeft[] = {9510, 9510, 9510, 9525};
    static const int titleTop[] = {6105, 6105, 6180, 6120};

    // Clamped, then made zero-based: section 0 reads index 0 (Reminder), and section 9 reads index
    // 3 (Password).
    const int i = qBound(1, section, 4) - 1;
    FrameSpec s;
    s.caption = s.trayName = QLatin1String(names[i]);
    s.skin = QStringLiteral("skins/%1.png").arg(QLatin1String(skins[i]));
    // Every section uses the same 700x450 skin size, unlike the hub's 320x480.
    s.skinSize = QSize(700, 450);
    s.sizeRefName = QLatin1String(refs[i]);
    s.clockTimerName = QLatin1String(timers[i]);
    s.clockInterval = intervals[i];
    s.dragLabelName = QLatin1String(drags[i]);
    s.dragLabel = twips(dragLeft[i], dragTop[i], 5055, 285);
    s.imgMini = twips(titleLeft[i], titleTop[i], 195, 195);
    // The title pictures stand 240 apart in one row: for Reminder, imgMini is at 9510, imgExit at
    // 9750 and imgHelp at 9990.
    s.imgExit = twips(titleLeft[i] + 240, titleTop[i], 195, 195);
    s.imgHelp = twips(titleLeft[i] + 480, titleTop[i], 195, 195);
    s.lblVreme = twips(6600, 5895, 2355, 345);
    s.imgSet = twips(6060, 5880, 480, 480);
    s.imgStop = twips(6180, 5880, 480, 480);
    // Under the clock, not over it.
    s.lblAlarm = twips(6720, 6300, 2235, 195);
    s.helpTip = QStringLiteral("Help/Options");
    s.setTip = QStringLiteral(" Set alarm ");
    // The tray picture's stem is the skin's stem, so the tray file names follow the skin names.
    s.iconStem = QLatin1String(skins[i]);
    return s;
}

void addSectionLabels(SectionWindow *w, int section)
{
    struct Label {
        const char *caption;
        int target;
        int left, top;
    };
    struct Row {
        Label lblNot, lblAdd, lblPass;
        const char *own;
        int ownLeft, ownTop;
    };
    // Each row holds the three labels that lead to the other sections (target is their section
    // number), then the window's own caption and its place.
    static const Row rows[] = {
        {{"Notes", 2, 7485, 165}, {"Address", 3, 8385, 165}, {"Password", 4, 9255, 165}, "REMINDER", 6075, 225},
        {{"Reminder", 1, 5955, 135}, {"Address", 3, 8430, 135}, {"Password", 4, 9225, 150}, "NOTES", 7320, 150},
        {{"Reminder", 1, 5970, 120}, {"Notes", 2, 7140, 135}, {"Password", 4, 9225, 135}, "ADDRESS", 8115, 165},
        {{"Reminder", 1, 5955, 150}, {"Notes", 2, 7125, 150}, {"Address", 3, 7935, 150}, "PASSWORD", 9045, 180},
    };
    const int i = qBound(1, section, 4) - 1;
    const Row &r = rows[i];
    const bool onPress = section == 1;
    const auto add = [&](const char *name, const Label &l) {
        // Only the rectangle's top left counts: addSwitchLabel sizes the label to its caption, so
        // the zero width and height are never used.
        w->addSwitchLabel(QLatin1String(name), QLatin1String(l.caption), twips(l.left, l.top, 0, 0),
                          sectionWindowName(l.target), onPress);
    };
    add("lblNot", r.lblNot);
    add("lblAdd", r.lblAdd);
    add("lblPass", r.lblPass);
    // As with the switch labels, only the place is given; addOwnLabel sizes the label to its text.
    w->addOwnLabel(QLatin1String(r.own), twips(r.ownLeft, r.ownTop, 0, 0));
}
