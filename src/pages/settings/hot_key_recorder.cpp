/*
 * Paints the recording box and turns key presses into hotkeys. event() claims every shortcut
 * override, then routes each key press except focus-moving Tab and Shift+Tab to keyPressEvent.
 * keyPressEvent converts key and modifiers with recordedHotKey, shows the formatted result and
 * emits it. Focus changes only repaint, because the outline depends on focus, and a mouse press
 * takes the focus.
 */
#include "pages/settings/hot_key_recorder.h"

#include "hotkeys/hotkey_prefs.h"
#include "hotkeys/recorded_hot_key.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_settings_colors.h"
#include "theme/quelm_text_styles.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int boxHeight = 64;
constexpr qreal boxRadius = 12;
constexpr int textSize = 18;

// The keypad flag is masked off so it cannot change the answer. Tab moves on only with no
// modifier, and Backtab with Shift or none, so Ctrl+Tab returns false and gets recorded.
bool movesFocus(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Tab && held == Qt::NoModifier)
        || (key.key() == Qt::Key_Backtab && (held == Qt::ShiftModifier || held == Qt::NoModifier));
}

} // namespace

HotKeyRecorder::HotKeyRecorder(const HotKey& current, QWidget* parent)
    : QWidget(parent)
    , _shown(formatHotKey(current))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(_shown);
}

QSize HotKeyRecorder::sizeHint() const
{
    // The width of 240 is only a hint; the expanding size policy lets the box grow wider.
    return {240, boxHeight};
}

bool HotKeyRecorder::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of the window may take a key the user is recording.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Plain Tab and Shift+Tab move on, so the keyboard is never held here: no shortcut is
        // a plain key. Tab with another modifier is recorded before it could move the focus.
        if (movesFocus(*static_cast<QKeyEvent*>(event)))
            return QWidget::event(event);
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void HotKeyRecorder::keyPressEvent(QKeyEvent* event)
{
    // The press is accepted even when it is ignored below, so no key reaches the parent widgets.
    event->accept();
    // Holding a combination would otherwise emit the same hotkey over and over.
    if (event->isAutoRepeat())
        return;
    const std::optional<HotKey> hotKey = recordedHotKey(event->key(), event->modifiers());
    // When recordedHotKey gives nothing, the shown text and accessible name stay as they were.
    if (!hotKey)
        return;
    _shown = formatHotKey(*hotKey);
    setAccessibleName(_shown);
    update();
    emit recorded(*hotKey);
}

void HotKeyRecorder::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void HotKeyRecorder::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void HotKeyRecorder::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void HotKeyRecorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box is inset by one pixel so the 2-pixel focus outline, centred on the edge, is not
    // clipped.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(hasFocus() ? QPen(quelmColor(QuelmSettingsColors::recorderFocus), 2)
                              : Qt::NoPen);
    painter.setBrush(quelmColor(QuelmSettingsColors::recorderFill));
    painter.drawRoundedRect(box, boxRadius, boxRadius);
    painter.setPen(quelmColor(QuelmPalette::inkStrong));
    painter.setFont(quelmFont(textSize, QFont::DemiBold));
    painter.drawText(box, Qt::AlignCenter, _shown);
}
