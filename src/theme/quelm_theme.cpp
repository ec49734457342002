#include "theme/quelm_theme.h"

#include "theme/quelm_style.h"

#include <QApplication>
#include <QPalette>

namespace {

QPalette quelmPalette()
{
    const QColor page = quelmColor(QuelmPalette::pageBackground);
    const QColor heading = quelmColor(QuelmPalette::heading);
    const QColor surface = quelmColor(QuelmPalette::surface);
    const QColor primary = quelmColor(QuelmPalette::primary);

    QPalette palette(heading, page);
    palette.setColor(QPalette::Window, page);
    palette.setColor(QPalette::WindowText, heading);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, quelmColor(QuelmPalette::inputFill));
    palette.setColor(QPalette::Text, heading);
    palette.setColor(QPalette::Button, quelmColor(QuelmPalette::inputFill));
    palette.setColor(QPalette::ButtonText, heading);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, primary);
    palette.setColor(QPalette::LinkVisited, quelmColor(QuelmPalette::deepBrown));
    palette.setColor(QPalette::PlaceholderText, quelmColor(QuelmPalette::muted));
    palette.setColor(QPalette::ToolTipBase, quelmColor(QuelmPalette::deepBrown));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    const QColor disabledText = quelmColor(QuelmPalette::heading, 0.38);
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

// Thin scroll bars, flat text buttons, filled drop-downs and slim progress bars, as the
// component style draws them.
const char* const styleSheet = R"(
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 0; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px; }
QScrollBar::handle:vertical { background: rgba(78, 52, 46, 56); border-radius: 3px;
    min-height: 32px; margin: 0 2px; }
QScrollBar::handle:horizontal { background: rgba(78, 52, 46, 56); border-radius: 3px;
    min-width: 32px; margin: 2px 0; }
QScrollBar::handle:hover { background: rgba(78, 52, 46, 97); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QToolTip { color: white; background: #4E342E; border: none; padding: 5px 9px; }
QPushButton { color: #6D4C41; background: transparent; border: none; border-radius: 18px;
    padding: 9px 16px; font-weight: 600; }
QPushButton:hover { background: rgba(109, 76, 65, 20); }
QPushButton:pressed { background: rgba(109, 76, 65, 31); }
QPushButton:focus { background: rgba(109, 76, 65, 25); }
QPushButton:disabled { color: rgba(43, 36, 32, 97); }
QProgressBar { background: #F1ECE4; border: none; border-radius: 3px; }
QProgressBar::chunk { background: #6D4C41; border-radius: 3px; }
QComboBox { background: #F7F2E9; color: #2B2420; border: 1px solid rgba(168, 156, 146, 46);
    border-radius: 12px; padding: 7px 12px; min-height: 20px; }
QComboBox:focus, QComboBox:on { border: 1px solid #6D4C41; }
QComboBox:disabled { color: rgba(43, 36, 32, 97); border-color: transparent; }
QComboBox::drop-down { border: none; width: 30px; }
QComboBox::down-arrow { image: url(:/assets/icons/combo_arrow.svg); width: 18px; height: 18px; }
QComboBox QAbstractItemView { background: white; border: 1px solid #F1ECE4; outline: 0;
    selection-background-color: #F7F2E9; selection-color: #2B2420; padding: 4px; }
QMenu { background: white; border: 1px solid #F1ECE4; padding: 6px 0; }
QMenu::item { padding: 9px 24px; color: #2B2420; }
QMenu::item:selected { background: #F7F2E9; }
QMenu::separator { height: 1px; background: #F1ECE4; margin: 6px 0; }
)";

} // namespace

void installQuelmTheme(QApplication& app)
{
    QApplication::setStyle(new QuelmStyle);
    QApplication::setPalette(quelmPalette());
    QApplication::setFont(quelmAppFont());
    app.setStyleSheet(QString::fromLatin1(styleSheet));
}
