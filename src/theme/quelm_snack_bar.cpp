/*
 * Shows a short-lived message bar over the bottom of a window and keeps at most one bar per window
 * through a host object. The host is a direct child of the window. It deletes the current bar
 * before making the next one, sizes the new bar from the window and starts it, and an event filter
 * places the bar again whenever the window is resized. Each bar runs a 0-to-1 animation that both
 * fades the box in and lifts it in paintEvent, while a single-shot timer calls dismiss. Dismiss
 * runs the same animation backwards and deletes the bar when it finishes.
 */
#include "theme/quelm_snack_bar.h"

#include "theme/quelm_palette.h"
#include "theme/quelm_shadows.h"
#include "theme/quelm_text_styles.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Measurements of the floating form in logical pixels; the plain form uses zero margins and a
// square corner instead.
constexpr int floatingSideMargin = 20;
constexpr int floatingBottomMargin = 16;
constexpr qreal floatingRadius = 12;
constexpr int textPaddingX = 16;
constexpr int textPaddingY = 14;
// Floor for the box height: a one-line message whose text measures 17 high gives 17 + 2 × 14 = 45,
// which is raised to 48.
constexpr int minimumBoxHeight = 48;
// How far the bar rises while it fades in.
constexpr qreal riseDistance = 10;

const QuelmShadowList& floatingShadows()
{
    // Built on first call and shared by every floating bar; shadowRoom sizes the widget from this
    // same list that paintEvent draws, so the two must stay one list.
    static const QuelmShadowList shadows{
        {quelmColorAtOpacity(QuelmPalette::ink, 0.15), {0, 4}, 12},
        {quelmColorAtOpacity(QuelmPalette::ink, 0.08), {0, 1}, 3},
    };
    return shadows;
}

} // namespace

QuelmSnackBar::QuelmSnackBar(const QString& message, const QColor& background, Form form,
                             QWidget* window)
    : QWidget(window)
    , _message(message)
    , _background(background)
    , _form(form)
{
    setFont(quelmFont(QuelmTextStyle::snackBarText));
    setAccessibleName(message);
    // The bar never takes clicks; they pass to the widgets underneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    _transition.setStartValue(0.0);
    _transition.setEndValue(1.0);
    _transition.setDuration(transitionMs);
    _transition.setEasingCurve(QEasingCurve::OutCubic);
    // paintEvent reads the animation's current value for opacity and offset, so each step has to
    // repaint.
    connect(&_transition, &QVariantAnimation::valueChanged, this, [this] { update(); });
    _displayTimer.setSingleShot(true);
    _displayTimer.setInterval(displayMs);
    // Dismiss is triggered only by this timer running out.
    connect(&_displayTimer, &QTimer::timeout, this, &QuelmSnackBar::dismiss);
}

QMargins QuelmSnackBar::shadowRoom() const
{
    // A plain bar draws no shadow, so it needs no extra room around its box.
    return _form == Form::floating ? quelmShadowExtent(floatingShadows()) : QMargins();
}

void QuelmSnackBar::placeIn(const QSize& windowSize)
{
    const int sideMargin = _form == Form::floating ? floatingSideMargin : 0;
    const int bottomMargin = _form == Form::floating ? floatingBottomMargin : 0;
    // Clamped at 0 for a window narrower than both side margins together.
    const int boxWidth = std::max(0, windowSize.width() - 2 * sideMargin);
    // Measures the wrapped message in the width left inside the padding. The 10000 height keeps
    // the measured height from being cut off. The floor of 1 keeps the rectangle valid when the
    // box is narrower than its padding. For a 400-wide window, the floating box is 360 wide and
    // the text 328.
    const QRect textBounds = QFontMetrics(font()).boundingRect(
        QRect(0, 0, std::max(1, boxWidth - 2 * textPaddingX), 10000), Qt::TextWordWrap,
        _message);
    const int boxHeight = std::max(minimumBoxHeight, textBounds.height() + 2 * textPaddingY);
    // The box's bottom edge sits bottomMargin above the window's bottom: in a 600-high window, a
    // 48-high floating box starts at y = 600 − 16 − 48 = 536.
    const QRect box(sideMargin, windowSize.height() - bottomMargin - boxHeight, boxWidth,
                    boxHeight);
    const QMargins room = shadowRoom() + QMargins(0, static_cast<int>(riseDistance), 0, 0);
    // The widget is the box grown by the shadow extent and by riseDistance on top; boxRect takes
    // the same margins back off, so the two must change together.
    setGeometry(box + room);
}

QRect QuelmSnackBar::boxRect() const
{
    // Mirrors the margins added in placeIn, giving the box in the widget's own coordinates.
    return rect() - shadowRoom() - QMargins(0, static_cast<int>(riseDistance), 0, 0);
}

void QuelmSnackBar::present()
{
    show();
    // Raised so the bar sits above siblings made before it.
    raise();
    _transition.setDirection(QAbstractAnimation::Forward);
    _transition.start();
    // The display time counts from the start of the fade-in, so the 250 ms fade is part of the
    // 4000 ms.
    _displayTimer.start();
}

void QuelmSnackBar::dismiss()
{
    // Stopped before the direction is flipped, so start begins a fresh backward run.
    _transition.stop();
    _transition.setDirection(QAbstractAnimation::Backward);
    // Once the reverse run reaches 0 the bar deletes itself, and the host's QPointer then reads
    // null.
    connect(&_transition, &QVariantAnimation::finished, this, &QObject::deleteLater);
    _transition.start();
}

void QuelmSnackBar::paintEvent(QPaintEvent*)
{
    const qreal progress = _transition.currentValue().toReal();
    // At 0 nothing is drawn, so a bar that has fully faded out is invisible.
    if (progress <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(progress);
    // The box sits (1 − progress) × 10 below its resting place: 10 px at the start, 5 px at 0.5
    // and 0 when fully shown.
    const QRectF box = QRectF(boxRect()).translated(0, (1 - progress) * riseDistance);
    const bool floating = _form == Form::floating;
    const qreal radius = floating ? floatingRadius : 0;
    if (floating)
        paintQuelmShadows(painter, box, radius, floatingShadows());
    painter.setPen(Qt::NoPen);
    painter.setBrush(_background);
    painter.drawRoundedRect(box, radius, radius);
    // The text colour follows the form rather than the background passed in.
    painter.setPen(quelmColor(floating ? QuelmPalette::onDark : QuelmPalette::onInverseSurface));
    painter.setFont(font());
    // The text is inset by the padding and centred vertically, so a short message stays centred in
    // a box raised to the minimum height.
    painter.drawText(box.adjusted(textPaddingX, textPaddingY, -textPaddingX, -textPaddingY),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, _message);
}

QuelmSnackBarHost::QuelmSnackBarHost(QWidget* window)
    : QObject(window)
    , _window(window)
{
    // The filter only reacts to resizes of this window.
    window->installEventFilter(this);
}

QuelmSnackBarHost* QuelmSnackBarHost::of(QWidget* context)
{
    QWidget* window = context->window();
    // Only direct children are searched, so each window reuses the host that of() made for it.
    if (auto* host = window->findChild<QuelmSnackBarHost*>(QString(), Qt::FindDirectChildrenOnly))
        return host;
    return new QuelmSnackBarHost(window);
}

QuelmSnackBar* QuelmSnackBarHost::show(const QString& message, const QColor& background,
                                       QuelmSnackBar::Form form)
{
    // Any bar still on screen goes at once, without a fade-out.
    hideCurrent();
    _current = new QuelmSnackBar(message, background, form, _window);
    _current->placeIn(_window->size());
    _current->present();
    return _current;
}

void QuelmSnackBarHost::hideCurrent()
{
    // _current may already be null after a bar deleted itself following dismiss.
    if (!_current)
        return;
    _current->hide();
    _current->deleteLater();
    _current = nullptr;
}

bool QuelmSnackBarHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _window && event->type() == QEvent::Resize && _current)
        _current->placeIn(_window->size());
    return QObject::eventFilter(watched, event);
}

QuelmSnackBar* quelmSnackBar(QWidget* context, const QString& message, bool isError)
{
    // Error messages get the error colour; everything else gets primaryDark.
    const QColor background = quelmColor(isError ? QuelmPalette::error : QuelmPalette::primaryDark);
    return QuelmSnackBarHost::of(context)->show(message, background,
                                                QuelmSnackBar::Form::floating);
}

QuelmSnackBar* quelmPlainSnackBar(QWidget* context, const QString& message)
{
    return QuelmSnackBarHost::of(context)->show(message, quelmColor(QuelmPalette::inverseSurface),
                                                QuelmSnackBar::Form::plain);
}
