#pragma once

#include <QObject>

// The selected tab of the main shell: 0 = translate, 1 = learn.
class MainTabController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    int index() const { return _index; }
    void setIndex(int index);
    void showTranslate() { setIndex(0); }
    void showLearn() { setIndex(1); }

signals:
    void changed();

private:
    int _index = 0;
};
