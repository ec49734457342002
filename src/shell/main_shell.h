#pragma once

#include <QWidget>
#include <functional>

class MainTabController;
class QStackedWidget;
class QuelmNavigationBar;

// The CN market's home: the translate and learn tabs, both kept alive so each keeps its
// state, with the bottom navigation. The selection lives in MainTabController. The learn tab
// is built when it is first selected, so start-up never pays for it.
class MainShell : public QWidget {
    Q_OBJECT

public:
    MainShell(MainTabController& tabs, QWidget* translatePage,
              std::function<QWidget*()> buildLearnPage, QWidget* parent = nullptr);

    QWidget* currentTab() const;
    // Null until the learn tab has been selected once.
    QWidget* learnPage() const { return _learnPage; }

private:
    void showSelectedTab();

    MainTabController& _tabs;
    QStackedWidget* _stack;
    QuelmNavigationBar* _navigation;
    std::function<QWidget*()> _buildLearnPage;
    QWidget* _learnSlot;
    QWidget* _learnPage = nullptr;
};
