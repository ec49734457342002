#pragma once

#include <QWidget>

class QScrollArea;
class QuelmAppBar;
class QuelmHeaderBackground;

// The frame of a screen that carries a header: the page background, the header band behind
// everything, the transparent app bar on top and the screen's content below it.
class QuelmScreenFrame : public QWidget {
    Q_OBJECT

public:
    QuelmScreenFrame(QuelmAppBar* appBar, int headerHeight, QWidget* parent = nullptr);

    QuelmAppBar* appBar() const { return _appBar; }
    // Shows `content` (taking ownership) in a transparent vertical scroll area below the bar.
    QScrollArea* setScrollContent(QWidget* content);
    // Shows `content` (taking ownership) below the bar as it is, for screens that switch
    // between views with scroll areas of their own.
    void setContent(QWidget* content);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QuelmHeaderBackground* _header;
    QuelmAppBar* _appBar;
};
