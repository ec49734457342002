#include "theme/quelm_app_bar.h"

#include "l10n/app_localizations.h"
#include "navigation/navigator.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_icons.h"
#include "theme/quelm_key_activation.h"
#include "theme/quelm_palette.h"
#include "theme/quelm_tab_order.h"
#include "theme/quelm_text_styles.h"

#include <QLabel>

namespace {

constexpr int edgeGap = 8;
constexpr int actionGap = 4;

} // namespace

QuelmAppBar::QuelmAppBar(const QString& title, const QList<QWidget*>& actions, QWidget* parent)
    : QWidget(parent)
    , _title(new QLabel(title, this))
{
    setFixedHeight(barHeight);
    _title->setTextFormat(Qt::PlainText);
    _title->setAlignment(Qt::AlignCenter);
    // The whole title, which the label may show cut short; screen readers read all of it.
    _title->setAccessibleName(title);
    _title->setFont(quelmFont(QuelmTextStyle::appBarTitle));
    QPalette palette = _title->palette();
    palette.setColor(QPalette::WindowText, quelmTextColor(QuelmTextStyle::appBarTitle));
    _title->setPalette(palette);
    setActions(actions);
}

void QuelmAppBar::setActions(const QList<QWidget*>& actions)
{
    for (const QPointer<QWidget>& old : std::as_const(_actions))
        delete old.data();
    _actions.clear();
    for (QWidget* action : actions) {
        action->setParent(this);
        action->show();
        action->installEventFilter(this);
        _actions.append(action);
    }
    placeChildren();
}

void QuelmAppBar::setTitle(const QString& title)
{
    _title->setAccessibleName(title);
    placeChildren();
}

QString QuelmAppBar::title() const
{
    return _title->accessibleName();
}

void QuelmAppBar::setLeading(QWidget* leading)
{
    delete _leading;
    _leading = leading;
    if (_leading)
        _leading->setParent(this);
    if (_back)
        _back->hide();
    placeChildren();
}

QWidget* QuelmAppBar::routePage() const
{
    const Navigator* navigator = Navigator::of(this);
    return navigator ? navigator->routeHolding(this) : nullptr;
}

void QuelmAppBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!_leading && !_back && routePage()) {
        _back = new QuelmIconButton(quelmIcon(QuelmIconName::arrowBack),
                                    AppLocalizations::of(*this).back(), this);
        connect(_back, &QAbstractButton::clicked, this, [this] {
            Navigator* navigator = Navigator::of(this);
            if (QWidget* page = navigator ? navigator->routeHolding(this) : nullptr)
                navigator->close(page);
        });
        quelmPressOnEscape(_back);
        _back->show();
    }
    QList<QWidget*> stops;
    if (QWidget* leading = _leading ? _leading.data() : _back)
        stops.append(leading);
    for (const QPointer<QWidget>& action : std::as_const(_actions)) {
        if (action)
            stops.append(action);
    }
    // Pages often make their content before their bar, and the back button comes last of all;
    // Tab should read the bar first, from left to right, then the page.
    if (QWidget* page = routePage())
        quelmPlaceBeforeTabStopsOf(stops, page);
    placeChildren();
}

bool QuelmAppBar::event(QEvent* event)
{
    // An action's text or size changed: the bar has no layout of its own to place it again.
    if (event->type() == QEvent::LayoutRequest)
        placeChildren();
    return QWidget::event(event);
}

bool QuelmAppBar::eventFilter(QObject* watched, QEvent* event)
{
    // An action shown or hidden after the bar was placed takes or gives back its room.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        placeChildren();
    return QWidget::eventFilter(watched, event);
}

void QuelmAppBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void QuelmAppBar::placeChildren()
{
    const auto centredY = [this](const QWidget* widget) {
        return (height() - widget->sizeHint().height()) / 2;
    };
    int leadingEnd = edgeGap;
    QWidget* leading = _leading ? _leading.data() : _back;
    if (leading) {
        leading->setGeometry(QRect(QPoint(edgeGap, centredY(leading)), leading->sizeHint()));
        leadingEnd = leading->geometry().right() + 1;
    }
    int x = width() - edgeGap;
    for (auto it = _actions.crbegin(); it != _actions.crend(); ++it) {
        QWidget* action = *it;
        if (!action || action->isHidden())
            continue;
        const QSize size = action->sizeHint();
        x -= size.width();
        action->setGeometry(QRect(QPoint(x, centredY(action)), size));
        x -= actionGap;
    }
    // The title stays centred on the bar, kept clear of whichever side is wider.
    const int inset = std::max({leadingEnd, width() - x, 16}) + 4;
    const int titleWidth = std::max(0, width() - 2 * inset);
    _title->setGeometry(inset, 0, titleWidth, height());
    // A title longer than the room ends in an ellipsis, the whole of it in the tooltip.
    const QString shown =
        _title->fontMetrics().elidedText(title(), Qt::ElideRight, titleWidth);
    _title->setText(shown);
    _title->setToolTip(shown == title() ? QString() : title());
}

QuelmAppBar* quelmAppBar(const QString& title, const QList<QWidget*>& actions, QWidget* parent)
{
    return new QuelmAppBar(title, actions, parent);
}
