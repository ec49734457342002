#pragma once

#include "hotkeys/hotkey.h"

#include <QWidget>

// A box that records key combinations: it starts by showing the current hotkey and reports every
// combination pressed while it has the focus. Modifiers alone record nothing. Every key is an
// ordinary key here (Esc, Tab and Enter included), so the dialog around it needs a button to
// leave.
class HotKeyRecorder : public QWidget {
    Q_OBJECT

public:
    explicit HotKeyRecorder(const HotKey& current, QWidget* parent = nullptr);

    // The combination shown: the current hotkey until one is recorded.
    QString shownText() const { return _shown; }

    QSize sizeHint() const override;

signals:
    void recorded(const HotKey& hotKey);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString _shown;
};
