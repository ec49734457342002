#include "theme/quelm_widget_styles.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

const char* const scrollBarSheet = R"(
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 0; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 2px; }
QScrollBar::handle:vertical { background: rgba(78, 52, 46, 56); border-radius: 3px;
    min-height: 32px; margin: 0 2px; }
QScrollBar::handle:horizontal { background: rgba(78, 52, 46, 56); border-radius: 3px;
    min-width: 32px; margin: 2px 0; }
QScrollBar::handle:hover { background: rgba(78, 52, 46, 97); }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
)";

const char* const textButtonSheet = R"(
QPushButton { color: #6D4C41; background: transparent; border: none; border-radius: 18px;
    padding: 9px 16px; font-weight: 600; }
QPushButton:hover { background: rgba(109, 76, 65, 20); }
QPushButton:pressed { background: rgba(109, 76, 65, 31); }
QPushButton:focus { background: rgba(109, 76, 65, 25); }
QPushButton:disabled { color: rgba(43, 36, 32, 97); }
)";

const char* const comboBoxSheet = R"(
QComboBox { background: #F7F2E9; color: #2B2420; border: 1px solid rgba(168, 156, 146, 46);
    border-radius: 12px; padding: 7px 12px; min-height: 20px; }
QComboBox:focus, QComboBox:on { border: 1px solid #6D4C41; }
QComboBox:disabled { color: rgba(43, 36, 32, 97); border-color: transparent; }
QComboBox::drop-down { border: none; width: 30px; }
QComboBox::down-arrow { image: url(:/assets/icons/combo_arrow.svg); width: 18px; height: 18px; }
QComboBox QAbstractItemView { background: white; border: 1px solid #F1ECE4; outline: 0;
    selection-background-color: #F7F2E9; selection-color: #2B2420; padding: 4px; }
)";

const char* const progressBarSheet = R"(
QProgressBar { background: #F1ECE4; border: none; border-radius: 3px; }
QProgressBar::chunk { background: #6D4C41; border-radius: 3px; }
)";

} // namespace

void quelmStyleScrollBars(QAbstractScrollArea& area)
{
    const QString sheet = QString::fromLatin1(scrollBarSheet);
    area.verticalScrollBar()->setStyleSheet(sheet);
    area.horizontalScrollBar()->setStyleSheet(sheet);
}

void quelmStyleTextButton(QPushButton& button)
{
    button.setStyleSheet(QString::fromLatin1(textButtonSheet));
}

void quelmStyleComboBox(QComboBox& combo)
{
    combo.setStyleSheet(QString::fromLatin1(comboBoxSheet));
}

void quelmStyleProgressBar(QProgressBar& bar)
{
    bar.setStyleSheet(QString::fromLatin1(progressBarSheet));
}
