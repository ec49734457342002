#pragma once

#include <QEvent>
#include <QObject>

// Notes when the widget it filters paints: a page bench waits for that paint to end a sample.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};
