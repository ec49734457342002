#pragma once

#include <QPointer>
#include <QWidget>

class QuelmAppBar;
class QVBoxLayout;

// The frame the account, billing and About screens share: the page background with a header
// band of `headerHeight`, a transparent app bar, and one scrolling content widget below it
// that the screen replaces whenever it redraws.
class AccountScreen : public QWidget {
    Q_OBJECT

protected:
    explicit AccountScreen(int headerHeight, QWidget* parent = nullptr);

    // Screens set it once built, in their own interface language.
    void setTitle(const QString& title);

    // Shows `content` in place of the previous one, which is deleted.
    void setContent(QWidget* content);

private:
    QuelmAppBar* _appBar;
    QVBoxLayout* _body;
    QPointer<QWidget> _content;
};
