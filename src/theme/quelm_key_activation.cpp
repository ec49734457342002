/*
 * Turns themed buttons into keyboard stops. quelmMakeKeyboardButton gives a button Tab-only focus,
 * attaches the focus ring and installs a filter that clicks it on Enter or Return.
 * quelmPressOnEscape binds Escape in the button's window to the button. Both press through
 * animateClick, so the button shows its press before it emits, and a disabled button ignores the
 * keys.
 */
#include "theme/quelm_key_activation.h"

#include "theme/quelm_focus_ring.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>

namespace {

// Space is the button's own key; Enter and Return click it too, as on a dialog's buttons.
class EnterClicks : public QObject {
public:
    explicit EnterClicks(QAbstractButton* button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, so only that flag is allowed. Ctrl+Enter,
        // Shift+Return and held-down keys pass on to the button untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || key->modifiers() & ~Qt::KeypadModifier || key->isAutoRepeat())
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        if (!button->isEnabled())
            return false;
        button->animateClick();
        return true;
    }
};

} // namespace

void quelmMakeKeyboardButton(QAbstractButton* button, qreal ringRadius)
{
    button->setFocusPolicy(Qt::TabFocus);
    QuelmFocusRing::attach(button, ringRadius);
    new EnterClicks(button);
}

void quelmPressOnEscape(QAbstractButton* button)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), button);
    QObject::connect(escape, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->animateClick();
    });
}
