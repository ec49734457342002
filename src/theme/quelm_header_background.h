#pragma once

#include <QWidget>

// The decorative band behind the top of a screen: a cream-to-transparent fade with two soft
// glows. It spans its parent's width at the given height, stays behind its siblings and takes
// no pointer input. Without `withGlows` only the fade is drawn.
class QuelmHeaderBackground : public QWidget {
    Q_OBJECT

public:
    explicit QuelmHeaderBackground(int height, bool withGlows = true, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followParent();

    int _height;
    bool _withGlows;
};
