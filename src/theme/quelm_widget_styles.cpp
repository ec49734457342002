/*
 * Gives standard widgets parts of the app's look through Qt style sheets built from palette
 * colours. Each sheet builder fills numbered placeholders with CSS colour strings from css(),
 * which pairs a palette colour with an opacity. Text buttons also go through
 * quelmMakeKeyboardButton, with the same radius their sheet uses.
 */
#include "theme/quelm_widget_styles.h"

#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

// With no opacity given, the colour stays fully opaque.
QString css(QRgb argb, double opacity = 1.0)
{
    return quelmCssColor(quelmColorAtOpacity(argb, opacity));
}

QString scrollBarSheet()
{
    using namespace QuelmPalette;
    // Zero-sized add and sub lines remove the arrow buttons, and the track stays transparent. The
    // handle is primaryDark at 22 %, rising to 38 % on hover.
    return QStringLiteral(R"(
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 0; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px; }
QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 32px; margin: 0 2px; }
QScrollBar::handle:horizontal { background: %1; border-radius: 3px; min-width: 32px; margin: 2px 0; }
QScrollBar::handle:hover { background: %2; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)")
        .arg(css(primaryDark, 0.22), css(primaryDark, 0.38));
}

// Passed to quelmMakeKeyboardButton; it matches the 18px border-radius written into
// textButtonSheet.
constexpr qreal textButtonRadius = 18;

QString textButtonSheet(QRgb color)
{
    using namespace QuelmPalette;
    return QStringLiteral(R"(
QPushButton { color: %1; background: transparent; border: none; border-radius: 18px;
    padding: 9px 16px; font-weight: 600; outline: none; }
QPushButton:hover { background: %2; }
QPushButton:pressed { background: %3; }
QPushButton:disabled { color: %4; }
)")
        .arg(css(color), css(color, 0.08), css(color, 0.12),
             css(heading, QuelmOpacity::disabledContent));
}

QString dangerMenuSheet()
{
    using namespace QuelmPalette;
    return QStringLiteral(R"(
QMenu { background: %1; border: 1px solid %2; border-radius: 12px; padding: 6px; }
QMenu::item { color: %3; padding: 8px 16px 8px 12px; border-radius: 8px; }
QMenu::item:selected { background: %4; }
QMenu::icon { padding-left: 8px; }
)")
        .arg(css(surface), css(divider), css(error), css(error, 0.08));
}

QString comboBoxSheet()
{
    using namespace QuelmPalette;
    return QStringLiteral(R"(
QComboBox { background: %1; color: %2; border: 1px solid %3; border-radius: 12px;
    padding: 7px 12px; min-height: 20px; }
QComboBox:focus, QComboBox:on { border: 1px solid %4; }
QComboBox:disabled { color: %5; border-color: transparent; }
QComboBox::drop-down { border: none; width: 30px; }
QComboBox::down-arrow { image: url(:/assets/icons/combo_arrow.svg); width: 18px; height: 18px; }
QComboBox QAbstractItemView { background: %6; border: 1px solid %7; outline: 0;
    selection-background-color: %1; selection-color: %2; padding: 4px; }
)")
        .arg(css(inputFill), css(heading), css(muted, 0.18), css(primary),
             css(heading, QuelmOpacity::disabledContent), css(surface), css(divider));
}

QString progressBarSheet()
{
    using namespace QuelmPalette;
    // The track uses the divider colour and the filled part uses primary, both with radius 3.
    return QStringLiteral(R"(
QProgressBar { background: %1; border: none; border-radius: 3px; }
QProgressBar::chunk { background: %2; border-radius: 3px; }
)")
        .arg(css(divider), css(primary));
}

} // namespace

void quelmStyleScrollBars(QAbstractScrollArea& area)
{
    // The sheet is set on each scroll bar itself, so the area's other children keep their own
    // styling.
    const QString sheet = scrollBarSheet();
    area.verticalScrollBar()->setStyleSheet(sheet);
    area.horizontalScrollBar()->setStyleSheet(sheet);
}

void quelmStyleTextButton(QPushButton& button)
{
    button.setStyleSheet(textButtonSheet(QuelmPalette::primary));
    // Gives the button keyboard activation with the same radius as its sheet.
    quelmMakeKeyboardButton(&button, textButtonRadius);
}

void quelmStyleDangerTextButton(QPushButton& button)
{
    button.setStyleSheet(textButtonSheet(QuelmPalette::error));
    quelmMakeKeyboardButton(&button, textButtonRadius);
}

void quelmStyleDangerMenu(QMenu& menu)
{
    // Menu items use the error colour on a surface background with an 8 % error highlight.
    menu.setStyleSheet(dangerMenuSheet());
}

void quelmStyleComboBox(QComboBox& combo)
{
    combo.setStyleSheet(comboBoxSheet());
}

void quelmStyleProgressBar(QProgressBar& bar)
{
    bar.setStyleSheet(progressBarSheet());
}
