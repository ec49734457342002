#pragma once

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

// A change of a surface's content shown as a cross-fade: call fadeFrom() just before the
// content changes. The surface's current look is kept as a picture on top of it, which fades
// out while the new content shows through. A change during a fade starts from what is on
// screen at that moment, the fading picture included.
class QuelmCrossFade : public QWidget {
    Q_OBJECT

public:
    // Covers `surface`, which owns it.
    QuelmCrossFade(QWidget* surface, int durationMs);

    void fadeFrom();
    bool isFading() const { return _fade.state() == QAbstractAnimation::Running; }
    QVariantAnimation& animation() { return _fade; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QPixmap _before;
    QVariantAnimation _fade;
};
