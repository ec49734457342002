#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class WindowScrim;

// The app's modal prompt: a white rounded panel with a bold title, its content and a row of
// actions, over a dimmed picture of the window that opened it. The dialog covers that window,
// so a click beside the panel reaches the dialog and, where the prompt allows it, dismisses it
// (Escape does the same). Where windows cannot place themselves (Wayland), the dialog is the
// panel alone, see-through around it, and dims the window that opened it from inside. Pushed on a Navigator, the route's result is the finished code;
// outcomeOf() reads it.
class PromptDialog : public QDialog {
    Q_OBJECT

public:
    enum class Outcome {
        dismissed, // closed by a click outside the panel or by Escape
        declined,  // the cancelling action
        accepted,  // the main action
    };
    static constexpr int declinedCode = 2;

    // The outcome of a route's result (a finished code); anything else counts as dismissed.
    static Outcome outcomeOf(const QVariant& routeResult);
    Outcome outcome() const { return outcomeOf(result()); }
    // true for the main action, false for the cancelling one, nothing when dismissed.
    static std::optional<bool> answerOf(const QVariant& routeResult);

    ~PromptDialog() override;

    QWidget* panel() const { return _panel; }
    QString title() const;

    void setVisible(bool visible) override;
    void reject() override;

protected:
    PromptDialog(bool barrierDismissible, QWidget* parent);

    void setTitle(const QString& title);
    // Puts `icon` on the title's left.
    void setTitleIcon(QWidget* icon);
    // How dark the scrim over the covered window is, from 0 to 1.
    void setScrimOpacity(double opacity);
    // Puts `widget` above the title.
    void setHeader(QWidget* widget);
    // Adds a widget below the title and what was added before.
    void addContent(QWidget* widget);
    // Adds a plain-text paragraph in the body style.
    QLabel* addMessage(const QString& text);
    // Adds an action at the end of the action row; pressing it closes the dialog with `outcome`.
    void addAction(QAbstractButton* button, Outcome outcome);
    // Adds a button at the end of the action row that closes nothing by itself.
    void addActionButton(QAbstractButton* button);
    // The usual pair: a text button that declines and one that accepts.
    void addDeclineAndAccept(const QString& declineText, const QString& acceptText);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void coverOwner();
    void placeOverOwner();
    void floatOverOwner();
    void fitPanelWithRoom(int panelWidth);
    void placePanel();
    bool isOutsidePanel(const QPoint& position) const;

    bool _barrierDismissible;
    bool _pressedOutside = false;
    QWidget* _panel;
    QVBoxLayout* _column;
    QLabel* _title;
    QVBoxLayout* _content;
    QHBoxLayout* _actions;
    QPointer<QWidget> _owner;
    QPixmap _backdrop;
    double _scrimOpacity;
    bool _floats;
    QPointer<WindowScrim> _ownerScrim;
};
