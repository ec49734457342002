#pragma once

#include "widgets/spinning_widget.h"

// The busy indicator of the status panel: an hourglass in a round cream badge, turning once
// every two seconds while it is shown.
class SpinningHourglass : public SpinningWidget {
    Q_OBJECT

public:
    static constexpr int periodMs = 2000;
    static constexpr int diameter = 64;

    explicit SpinningHourglass(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
