/*
 * Builds the app-wide palette and font from the palette constants, then installs them with
 * QuelmStyle and the accessibility setup. A second function sends application font and palette
 * change events to the top-level windows that already exist.
 */
#include "theme/quelm_theme.h"

#include "theme/quelm_accessibility.h"
#include "theme/quelm_style.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace {

QPalette quelmPalette()
{
    const QColor page = quelmColor(QuelmPalette::pageBackground);
    const QColor heading = quelmColor(QuelmPalette::heading);
    const QColor surface = quelmColor(QuelmPalette::surface);
    const QColor primary = quelmColor(QuelmPalette::primary);

    // The constructor derives the remaining roles from these two colours; the setColor calls below
    // override the ones the app cares about.
    QPalette palette(heading, page);
    palette.setColor(QPalette::Window, page);
    palette.setColor(QPalette::WindowText, heading);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, quelmColor(QuelmPalette::inputFill));
    palette.setColor(QPalette::Text, heading);
    palette.setColor(QPalette::Button, quelmColor(QuelmPalette::inputFill));
    palette.setColor(QPalette::ButtonText, heading);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, quelmColor(QuelmPalette::onDark));
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::LinkVisited, quelmColor(QuelmPalette::primaryDark));
    palette.setColor(QPalette::PlaceholderText, quelmColor(QuelmPalette::muted));
    palette.setColor(QPalette::ToolTipBase, quelmColor(QuelmPalette::primaryDark));
    palette.setColor(QPalette::ToolTipText, quelmColor(QuelmPalette::onDark));
    const QColor disabledText = quelmColor(QuelmPalette::heading, QuelmOpacity::disabledContent);
    // Only these three text roles get a disabled colour of their own; other disabled roles keep
    // what the constructor derived.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

QFont quelmAppFont()
{
    QFont font;
    // Windows faces first; the Noto faces stand in where those are missing.
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Microsoft YaHei UI"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans")});
    font.setPixelSize(14);
    return font;
}

} // namespace

void installQuelmTheme()
{
    // Set before the palette, because switching the application style puts the palette back to its
    // defaults. QApplication takes ownership of the style.
    QApplication::setStyle(new QuelmStyle);
    QApplication::setPalette(quelmPalette());
    QApplication::setFont(quelmAppFont());
    installQuelmAccessibility();
}

void refreshLookOfExistingWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A fresh event for each window, sent synchronously, with the font before the palette.
        QEvent fontChange(QEvent::ApplicationFontChange);
        QApplication::sendEvent(window, &fontChange);
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(window, &paletteChange);
    }
}
