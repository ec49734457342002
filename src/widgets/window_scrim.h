#pragma once

#include <QWidget>

// Dims a whole window from inside it: a child laid over every other child of the window.
// It follows the window's size while it lives.
class WindowScrim : public QWidget {
public:
    WindowScrim(QWidget* window, double opacity);

    void setOpacity(double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double _opacity;
};
