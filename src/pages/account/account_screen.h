#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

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
    // Runs `step` once the screen has drawn its first frame (at once after that), while the
    // content shown now is still shown: what lies below the first screenful is built there, so
    // it does not hold up the opening.
    void afterFirstFrame(std::function<void()> step);

    bool event(QEvent* event) override;

private:
    QuelmAppBar* _appBar;
    QVBoxLayout* _body;
    QPointer<QWidget> _content;
    bool _painted = false;
    std::vector<std::function<void()>> _afterFirstFrame;
};
