#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

// A message bar over the bottom of a window. The floating form is a rounded box 20 from the
// sides and 16 from the bottom; the plain form spans the window's bottom edge.
class QuelmSnackBar : public QWidget {
    Q_OBJECT

public:
    enum class Form { floating, plain };
    static constexpr int displayMs = 4000;
    static constexpr int transitionMs = 250;

    QuelmSnackBar(const QString& message, const QColor& background, Form form, QWidget* window);

    QString message() const { return _message; }
    QColor background() const { return _background; }
    Form form() const { return _form; }
    // Places the bar for a window of `windowSize`.
    void placeIn(const QSize& windowSize);
    // Fades in, stays for the standard time, then fades out and deletes itself.
    void present();
    // 0 while hidden, 1 when fully shown; tests drive it through the animation's time.
    QVariantAnimation& transition() { return _transition; }
    QTimer& displayTimer() { return _displayTimer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dismiss();
    QRect boxRect() const;
    QMargins shadowRoom() const;

    QString _message;
    QColor _background;
    Form _form;
    QVariantAnimation _transition;
    QTimer _displayTimer;
};

// One per window: shows snack bars there, a new one replacing the current one at once.
class QuelmSnackBarHost : public QObject {
    Q_OBJECT

public:
    // The host of the window that shows `context`, created on first use.
    static QuelmSnackBarHost* of(QWidget* context);

    QuelmSnackBar* show(const QString& message, const QColor& background, QuelmSnackBar::Form form);
    void hideCurrent();
    QuelmSnackBar* currentBar() const { return _current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QuelmSnackBarHost(QWidget* window);

    QWidget* _window;
    QPointer<QuelmSnackBar> _current;
};

// The app's snack bar: deep brown, or red for an error.
QuelmSnackBar* quelmSnackBar(QWidget* context, const QString& message, bool isError = false);
// The toolkit's plain snack bar, for the screens that use it.
QuelmSnackBar* quelmPlainSnackBar(QWidget* context, const QString& message);
