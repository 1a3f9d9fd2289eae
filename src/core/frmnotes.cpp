#include "core/frmnotes.h"
#include "core/Forms.h"
#include "core/SectionSpecs.h"

frmnotes::frmnotes() : SectionWindow(hubFrameSpec())
{
    setObjectName(QStringLiteral("frmnotes"));
    struct Area {
        int top, height;
    };
    static const Area areas[4] = {{480, 1335}, {2040, 1095}, {3480, 975}, {4680, 1095}};
    MouseLabel **launchers[4] = {&imgopen1, &imgopen2, &imgopen3, &imgopen4};
    for (int n = 1; n <= 4; ++n) {
        // The card beside the launcher (the section's picture, name and
        // description in the skin) opens the section too: people press
        // what they read. Its left edge is the skin's card edge.
        auto *card = new MouseLabel(this, QStringLiteral("imgcard%1").arg(n));
        card->setGeometry(twips(180, areas[n - 1].top, 4140, areas[n - 1].height));
        card->setCursor(handCursor());
        // It is the hub's surface: moving over it restores the title pictures.
        addHoverResetSurface(card);
        connect(card, &MouseLabel::mouseDown, this, [this, n] { imgopen_MouseDown(n); });
    }
    for (int n = 1; n <= 4; ++n) {
        // No picture of its own: the skin shows the section beneath it.
        auto *l = new MouseLabel(this, QStringLiteral("imgopen%1").arg(n));
        l->setGeometry(twips(4320, areas[n - 1].top, 375, areas[n - 1].height));
        l->setCursor(handCursor());
        connect(l, &MouseLabel::mouseDown, this, [this, n] { imgopen_MouseDown(n); });
        *launchers[n - 1] = l;
    }
    // The title pictures stay above the launchers.
    imgHelp->raise();
    imgMini->raise();
    imgExit->raise();
}

void frmnotes::Pocni() { imgMini_Click(); }

void frmnotes::imgopen_MouseDown(int n)
{
    if (QWidget *w = Forms::show(sectionWindowName(n))) {
        w->raise();
        w->activateWindow();
    }
    hide();
}
