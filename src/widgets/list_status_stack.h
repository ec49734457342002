#pragma once

#include "theme/quelm_icons.h"

#include <QStackedWidget>

class QLabel;

// The body of a list screen: a progress circle while loading, a large icon over a short text
// when there is nothing to list (or the list cannot be used), or the list itself.
class ListStatusStack : public QStackedWidget {
    Q_OBJECT

public:
    enum class Shown { loading, notice, content };

    // Takes ownership of `content`.
    explicit ListStatusStack(QWidget* content, QWidget* parent = nullptr);

    void showLoading();
    void showNotice(QuelmIconName icon, const QString& text);
    void showContent();

    Shown shown() const;
    QString noticeText() const;

private:
    QWidget* _loading;
    QWidget* _notice;
    QLabel* _noticeIcon;
    QLabel* _noticeText;
    QWidget* _content;
};
