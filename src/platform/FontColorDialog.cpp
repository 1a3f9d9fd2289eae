#include "platform/FontColorDialog.h"
#include "platform/DialogPlace.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace platform {

static bool familyInstalled(const QString &family)
{
    const QString plain = plainFamilyName(family);
    for (const QString &f : QFontDatabase::families())
        if (plainFamilyName(f).compare(plain, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

static bool sameFamily(const QString &a, const QString &b)
{
    return plainFamilyName(a).compare(plainFamilyName(b), Qt::CaseInsensitive) == 0;
}

static bool isBold(const QFont &f) { return f.weight() >= QFont::DemiBold; }

int fontDifferences(const QFont &a, const QColor &ca, const QFont &b, const QColor &cb)
{
    int d = 0;
    if (!sameFamily(a.family(), b.family()))
        d |= FontChoice::Family;
    if (a.pointSizeF() != b.pointSizeF() && b.pointSizeF() > 0)
        d |= FontChoice::Size;
    if (isBold(a) != isBold(b))
        d |= FontChoice::Bold;
    if (a.italic() != b.italic())
        d |= FontChoice::Italic;
    if (a.underline() != b.underline())
        d |= FontChoice::Underline;
    if (a.strikeOut() != b.strikeOut())
        d |= FontChoice::StrikeOut;
    if (cb.isValid() && (!ca.isValid() || ca.rgb() != cb.rgb()))
        d |= FontChoice::Color;
    return d;
}

FontColorDialog::FontColorDialog(const QFont &font, const QColor *color, QWidget *parent)
    : QDialog(parent), m_given(font), m_color(color ? *color : QColor(Qt::black)), m_givenColor(m_color)
{
    build(color != nullptr);
}

FontColorDialog::FontColorDialog(const FontChoice &preset, QWidget *parent)
    : QDialog(parent), m_given(preset.font), m_color(preset.color.isValid() ? preset.color : QColor(Qt::black)),
      m_givenColor(m_color), m_mixed(preset.mixed)
{
    build(preset.withColor);
}

void FontColorDialog::build(bool withColor)
{
    setWindowTitle(QStringLiteral("Font"));
    m_fonts = new QFontDialog(this);
    // Embedded: its own buttons would close only the inner part.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->installEventFilter(this);
    m_fonts->setCurrentFont(m_given);
    m_familyMissing = !(m_mixed & FontChoice::Family) && !m_given.family().isEmpty()
        && !familyInstalled(m_given.family());

    // Its parts, in the order the font dialog makes them: family, style and
    // size, each a box over a list.
    const QList<QLineEdit *> edits = m_fonts->findChildren<QLineEdit *>();
    const QList<QListView *> lists = m_fonts->findChildren<QListView *>();
    if (edits.size() >= 3) {
        m_familyEdit = edits.at(0);
        m_styleEdit = edits.at(1);
        m_sizeEdit = edits.at(2);
    }
    if (lists.size() >= 3) {
        m_familyList = lists.at(0);
        m_styleList = lists.at(1);
        m_sizeList = lists.at(2);
    }
    for (QCheckBox *box : m_fonts->findChildren<QCheckBox *>()) {
        const QString text = box->text().remove(QLatin1Char('&'));
        if (text.compare(QLatin1String("Strikeout"), Qt::CaseInsensitive) == 0)
            m_strikeOut = box;
        else if (text.compare(QLatin1String("Underline"), Qt::CaseInsensitive) == 0)
            m_underline = box;
    }
    showStyleAsWritten();
    m_shownAtStart = m_fonts->currentFont();

    // What the user works is what is taken. The font dialog's own key
    // handling in its lists would end the embedded part on Enter: these
    // filters come after its own and so run first.
    for (QWidget *w : {static_cast<QWidget *>(m_familyList), static_cast<QWidget *>(m_styleList),
                       static_cast<QWidget *>(m_sizeList), static_cast<QWidget *>(m_sizeEdit)}) {
        if (!w)
            continue;
        w->installEventFilter(this);
        if (auto *view = qobject_cast<QListView *>(w))
            view->viewport()->installEventFilter(this);
    }
    if (m_sizeEdit)
        connect(m_sizeEdit, &QLineEdit::textEdited, this, [this] { m_touched |= FontChoice::Size; });
    for (QCheckBox *box : {m_strikeOut, m_underline}) {
        if (!box)
            continue;
        connect(box, &QCheckBox::clicked, this, [this, box] {
            box->setTristate(false);
            m_touched |= box == m_underline ? FontChoice::Underline : FontChoice::StrikeOut;
        });
    }
    // Choosing a family fills the other parts from it; what is mixed and
    // untouched stays blank.
    connect(m_fonts, &QFontDialog::currentFontChanged, this, [this] { blankMixed(); });
    // Should the inner part still end itself, it ends the whole dialog.
    connect(m_fonts, &QDialog::accepted, this, &QDialog::accept);
    connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The hidden buttons of the embedded list would otherwise keep Enter.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    auto *row = new QHBoxLayout;
    if (withColor) {
        m_colorButton = new QPushButton(QStringLiteral("&Color..."), this);
        m_colorButton->setObjectName(QStringLiteral("colorButton"));
        m_colorButton->setAutoDefault(false);
        row->addWidget(m_colorButton);
        connect(m_colorButton, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(m_color, this, QStringLiteral("Color"));
            if (c.isValid()) {
                m_color = c;
                m_touched |= FontChoice::Color;
                showColor();
            }
        });
        showColor();
    }
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);
    showFamilyAsWritten();
    blankMixed();
}

void FontColorDialog::showColor()
{
    QPixmap swatch(16, 16);
    if ((m_mixed & FontChoice::Color) && !(m_touched & FontChoice::Color)) {
        // No one colour: an empty swatch.
        swatch.fill(Qt::transparent);
    } else {
        swatch.fill(m_color);
    }
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    m_colorButton->setIcon(QIcon(swatch));
}

void FontColorDialog::showFamilyAsWritten()
{
    // The list can only select installed families; the box above it says
    // which family the text really has.
    if (m_familyMissing && m_familyEdit && !(m_touched & FontChoice::Family))
        m_familyEdit->setText(m_given.family());
}

void FontColorDialog::showStyleAsWritten()
{
    // A family that is not installed lists the styles of the stand-in the
    // list fell back to, perhaps without the text's own: that style is
    // added and shown, so the dialog says what the text has.
    if (!m_familyMissing || !m_styleList || (m_mixed & (FontChoice::Bold | FontChoice::Italic)))
        return;
    auto *model = qobject_cast<QStringListModel *>(m_styleList->model());
    if (!model)
        return;
    QString style = QStringLiteral("Normal");
    if (isBold(m_given) && m_given.italic())
        style = QStringLiteral("Bold Italic");
    else if (isBold(m_given))
        style = QStringLiteral("Bold");
    else if (m_given.italic())
        style = QStringLiteral("Italic");
    QStringList styles = model->stringList();
    int row = -1;
    for (int i = 0; i < styles.size(); ++i)
        if (styles.at(i).compare(style, Qt::CaseInsensitive) == 0)
            row = i;
    if (row < 0) {
        styles.append(style);
        model->setStringList(styles);
        row = int(styles.size()) - 1;
    }
    // Shown only: the text keeps its style unless the user picks one.
    QSignalBlocker block(m_styleList->selectionModel());
    m_styleList->selectionModel()->setCurrentIndex(model->index(row), QItemSelectionModel::ClearAndSelect);
    if (m_styleEdit)
        m_styleEdit->setText(style);
}

void FontColorDialog::blankMixed()
{
    if (m_blanking)
        return;
    m_blanking = true;
    const auto blank = [](QLineEdit *edit, QListView *list) {
        if (edit) {
            QSignalBlocker block(edit);
            edit->clear();
        }
        if (list && list->selectionModel()) {
            QSignalBlocker block(list->selectionModel());
            list->selectionModel()->clear();
            list->viewport()->update();
        }
    };
    const auto untouchedMixed = [this](int attrs) { return (m_mixed & attrs) && !(m_touched & attrs); };
    if (untouchedMixed(FontChoice::Family))
        blank(m_familyEdit, m_familyList);
    if (untouchedMixed(FontChoice::Bold | FontChoice::Italic))
        blank(m_styleEdit, m_styleList);
    if (untouchedMixed(FontChoice::Size))
        blank(m_sizeEdit, m_sizeList);
    if (untouchedMixed(FontChoice::Underline) && m_underline) {
        m_underline->setTristate(true);
        m_underline->setCheckState(Qt::PartiallyChecked);
    }
    if (untouchedMixed(FontChoice::StrikeOut) && m_strikeOut) {
        m_strikeOut->setTristate(true);
        m_strikeOut->setCheckState(Qt::PartiallyChecked);
    }
    showFamilyAsWritten();
    m_blanking = false;
}

bool FontColorDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // The font list is a dialog of its own: Enter and Escape inside it
        // are this dialog's OK and Cancel, not the end of the embedded part.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                accept();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                reject();
                return true;
            }
        }
        // A key that moves in a list picks from it. One that does not (Shift
        // or Alt on the way to another part of the dialog, Tab) leaves it as
        // it was, blank where the selection has no one value: the key is
        // given to the list here and what it did looked at.
        const int attrs = watched == m_familyList ? int(FontChoice::Family)
            : watched == m_styleList             ? FontChoice::Bold | FontChoice::Italic
            : watched == m_sizeList              ? int(FontChoice::Size)
                                                 : 0;
        if (attrs && !m_forwarding) {
            auto *list = static_cast<QListView *>(watched);
            const QModelIndex before = list->currentIndex();
            m_forwarding = true;
            QCoreApplication::sendEvent(watched, event);
            m_forwarding = false;
            if (list->currentIndex() != before)
                m_touched |= attrs;
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (m_familyList && watched == m_familyList->viewport())
            m_touched |= FontChoice::Family;
        else if (m_styleList && watched == m_styleList->viewport())
            m_touched |= FontChoice::Bold | FontChoice::Italic;
        else if (m_sizeList && watched == m_sizeList->viewport())
            m_touched |= FontChoice::Size;
    }
    return QDialog::eventFilter(watched, event);
}

void FontColorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    blankMixed();
}

int FontColorDialog::changedAttributes() const
{
    const QFont now = m_fonts->currentFont();
    int changed = 0;
    // What is mixed and still shows blank was not set, whatever the user
    // clicked on the way (the empty room below a list's last entry).
    const auto blank = [](const QLineEdit *edit) { return edit && edit->text().trimmed().isEmpty(); };
    int stillBlank = 0;
    if (blank(m_familyEdit))
        stillBlank |= FontChoice::Family;
    if (blank(m_styleEdit))
        stillBlank |= FontChoice::Bold | FontChoice::Italic;
    if (blank(m_sizeEdit))
        stillBlank |= FontChoice::Size;
    const auto take = [&](int attr, bool differs) {
        if ((m_mixed & attr) && (stillBlank & attr))
            return;
        if ((m_touched & attr) && ((m_mixed & attr) || differs))
            changed |= attr;
    };
    take(FontChoice::Family, !sameFamily(now.family(), m_shownAtStart.family()));
    take(FontChoice::Bold, isBold(now) != isBold(m_given));
    take(FontChoice::Italic, now.italic() != m_given.italic());
    take(FontChoice::Size, now.pointSizeF() > 0 && now.pointSizeF() != m_given.pointSizeF());
    if (m_underline)
        take(FontChoice::Underline, m_underline->isChecked() != m_given.underline());
    if (m_strikeOut)
        take(FontChoice::StrikeOut, m_strikeOut->isChecked() != m_given.strikeOut());
    take(FontChoice::Color, m_color.rgb() != m_givenColor.rgb());
    return changed;
}

QFont FontColorDialog::chosenFont() const
{
    // Only what the user changed is taken from the dialog.
    const QFont now = m_fonts->currentFont();
    const int changed = changedAttributes();
    QFont f = m_given;
    f.setFamily(plainFamilyName((changed & FontChoice::Family) ? now.family() : m_given.family()));
    if (changed & FontChoice::Bold)
        f.setWeight(now.weight());
    if (changed & FontChoice::Italic)
        f.setItalic(now.italic());
    if ((changed & FontChoice::Size) && now.pointSizeF() > 0)
        f.setPointSizeF(now.pointSizeF());
    if (changed & FontChoice::Underline)
        f.setUnderline(m_underline->isChecked());
    if (changed & FontChoice::StrikeOut)
        f.setStrikeOut(m_strikeOut->isChecked());
    return f;
}

bool FontColorDialog::choose(QWidget *parent, QFont *font, QColor *color)
{
    FontColorDialog dlg(*font, color, parent);
    centreWhenShown(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *font = dlg.chosenFont();
    if (color)
        *color = dlg.chosenColor();
    return true;
}

bool FontColorDialog::choose(QWidget *parent, FontChoice *choice)
{
    FontColorDialog dlg(*choice, parent);
    centreWhenShown(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    choice->changed = dlg.changedAttributes();
    choice->font = dlg.chosenFont();
    if (choice->withColor && (choice->changed & FontChoice::Color))
        choice->color = dlg.chosenColor();
    return true;
}

} // namespace platform
