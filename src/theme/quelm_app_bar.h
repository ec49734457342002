#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QuelmIconButton;

// A transparent, flat app bar (56 high): centred title (cut with an ellipsis when too long),
// optional leading widget, actions at the end. In a page pushed on a navigator it shows a back button that closes that page, also
// on Escape, unless the screen sets a leading widget of its own.
class QuelmAppBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int barHeight = 56;

    explicit QuelmAppBar(const QString& title, const QList<QWidget*>& actions = {},
                         QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const;
    // Replaces the actions at the end (deleting the old ones); takes ownership.
    void setActions(const QList<QWidget*>& actions);
    // Replaces the automatic back button (for example with a menu button); takes ownership.
    void setLeading(QWidget* leading);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeChildren();
    QWidget* routePage() const;

    QLabel* _title;
    QPointer<QWidget> _leading;
    QuelmIconButton* _back = nullptr;
    QList<QPointer<QWidget>> _actions;
};

// Builds the app's app bar for `title` with `actions` at the end.
QuelmAppBar* quelmAppBar(const QString& title, const QList<QWidget*>& actions = {},
                         QWidget* parent = nullptr);
