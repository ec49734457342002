#pragma once

#include <QVariantAnimation>
#include <QWidget>

// A widget that turns while it is shown, one full turn per period, and rests while hidden so
// nothing repaints off screen. Tests set the animation's time directly instead of waiting.
class SpinningWidget : public QWidget {
    Q_OBJECT

public:
    QVariantAnimation& spin() { return _spin; }
    // The current turn in degrees, 0 up to 360.
    qreal angle() const { return _spin.currentValue().toReal(); }

protected:
    SpinningWidget(int periodMs, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation _spin;
};
