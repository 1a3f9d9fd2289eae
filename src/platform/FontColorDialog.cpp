#include "platform/FontColorDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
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

FontColorDialog::FontColorDialog(const QFont &font, const QColor *color, QWidget *parent)
    : QDialog(parent), m_given(font), m_color(color ? *color : QColor(Qt::black))
{
    setWindowTitle(QStringLiteral("Font"));
    m_fonts = new QFontDialog(this);
    // Embedded: its own buttons would close only the inner part.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->installEventFilter(this);
    m_fonts->setCurrentFont(font);
    m_shownAtStart = m_fonts->currentFont();
    m_familyMissing = !font.family().isEmpty() && !familyInstalled(font.family());
    m_familyEdit = m_fonts->findChild<QLineEdit *>();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The hidden buttons of the embedded list would otherwise keep Enter.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    auto *row = new QHBoxLayout;
    if (color) {
        m_colorButton = new QPushButton(QStringLiteral("&Color..."), this);
        m_colorButton->setObjectName(QStringLiteral("colorButton"));
        row->addWidget(m_colorButton);
        connect(m_colorButton, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(m_color, this, QStringLiteral("Color"));
            if (c.isValid()) {
                m_color = c;
                showColor();
            }
        });
        showColor();
    }
    row->addStretch();
    row->addWidget(buttons);
    layout->addLayout(row);
    showFamilyAsWritten();
}

void FontColorDialog::showColor()
{
    QPixmap swatch(16, 16);
    swatch.fill(m_color);
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    m_colorButton->setIcon(QIcon(swatch));
}

void FontColorDialog::showFamilyAsWritten()
{
    // The list can only select installed families; the box above it says
    // which family the text really has.
    if (m_familyMissing && m_familyEdit && m_fonts->currentFont().family() == m_shownAtStart.family())
        m_familyEdit->setText(m_given.family());
}

bool FontColorDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The font list is a dialog of its own: Enter and Escape inside it are
    // this dialog's OK and Cancel, not the end of the embedded part.
    if (watched == m_fonts && event->type() == QEvent::KeyPress) {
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
    }
    return QDialog::eventFilter(watched, event);
}

void FontColorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showFamilyAsWritten();
}

QFont FontColorDialog::chosenFont() const
{
    const QFont now = m_fonts->currentFont();
    QFont f = m_given;
    // Only what the user changed is taken from the dialog.
    if (now.family() != m_shownAtStart.family())
        f.setFamily(plainFamilyName(now.family()));
    else
        f.setFamily(plainFamilyName(m_given.family()));
    if (now.weight() != m_shownAtStart.weight() || now.style() != m_shownAtStart.style()
        || now.family() != m_shownAtStart.family()) {
        f.setWeight(now.weight());
        f.setItalic(now.italic());
    }
    if (now.pointSizeF() != m_shownAtStart.pointSizeF() && now.pointSizeF() > 0)
        f.setPointSizeF(now.pointSizeF());
    f.setUnderline(now.underline());
    f.setStrikeOut(now.strikeOut());
    return f;
}

bool FontColorDialog::choose(QWidget *parent, QFont *font, QColor *color)
{
    FontColorDialog dlg(*font, color, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *font = dlg.chosenFont();
    if (color)
        *color = dlg.chosenColor();
    return true;
}

} // namespace platform
