#pragma once

#include "pages/translate/translate_page_view_state.h"
#include "theme/quelm_card.h"

class QLabel;
class QStackedWidget;
class SpinningHourglass;

// The card at the top of the translate page: an indicator for the status tone, the status
// line ("Ready" while it is empty) and, until a screenshot is captured, which shortcut starts.
class StatusPanel : public QuelmCard {
    Q_OBJECT

public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void setStatus(const QString& text, StatusTone tone);
    // The start hint names `screenshotHotKeyLabel`; the page hides it while a captured image
    // exists or the hotkeys are off.
    void setStartHint(const QString& screenshotHotKeyLabel, bool shown);

    QString statusText() const;
    QLabel* startHint() const { return _startHint; }
    SpinningHourglass* hourglass() const { return _hourglass; }

private:
    QStackedWidget* _indicator;
    SpinningHourglass* _hourglass;
    QWidget* _idleBadge;
    QWidget* _doneBadge;
    QLabel* _status;
    QLabel* _startHint;
};
