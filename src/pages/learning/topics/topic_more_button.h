#pragma once

#include <QWidget>

class QAction;
class QMenu;
class QStackedLayout;
class QuelmIconButton;

// The small menu button of a user's own topic: three dots that open a menu with "delete
// topic", or a small spinner while the topic is being deleted.
class TopicMoreButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int side = 28;

    explicit TopicMoreButton(QWidget* parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const;
    QuelmIconButton* button() const { return _button; }
    QAction* deleteAction() const { return _deleteAction; }

signals:
    void deleteRequested();

private:
    // Built on the first click: a list shows many of these buttons and few are ever opened.
    QMenu& menu();

    QStackedLayout* _stack;
    QuelmIconButton* _button;
    QMenu* _menu = nullptr;
    QAction* _deleteAction;
};
