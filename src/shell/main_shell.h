#pragma once

#include <QWidget>

class MainTabController;
class QStackedWidget;
class QuelmNavigationBar;

// The CN market's home: the translate and learn tabs, both kept alive so each keeps its
// state, with the bottom navigation. The selection lives in MainTabController.
class MainShell : public QWidget {
    Q_OBJECT

public:
    MainShell(MainTabController& tabs, QWidget* translatePage, QWidget* learnPage,
              QWidget* parent = nullptr);

    QWidget* currentTab() const;

private:
    void showSelectedTab();

    MainTabController& _tabs;
    QStackedWidget* _stack;
    QuelmNavigationBar* _navigation;
};
