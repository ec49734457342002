#include "theme/quelm_shadow_layer.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

namespace {

// A holder that only groups other widgets: a plain QWidget that paints nothing of its own.
bool isPlainHolder(const QWidget* widget)
{
    return widget->metaObject() == &QWidget::staticMetaObject && !widget->isWindow()
        && !widget->autoFillBackground() && !widget->testAttribute(Qt::WA_StyledBackground)
        && !qobject_cast<QAbstractScrollArea*>(widget->parentWidget()
                                                   ? widget->parentWidget()->parentWidget()
                                                   : nullptr);
}

} // namespace

QuelmShadowLayer::QuelmShadowLayer(QWidget* target, QuelmShadowList shadows, qreal radius)
    : _target(target)
    , _shadows(std::move(shadows))
    , _radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    connect(target, &QObject::destroyed, this, [this] { delete this; });
    attach();
}

void QuelmShadowLayer::setBoxMargins(const QMargins& margins)
{
    _boxMargins = margins;
    follow();
}

void QuelmShadowLayer::setRadius(qreal radius)
{
    _radius = radius;
    update();
}

void QuelmShadowLayer::setShadows(const QuelmShadowList& shadows)
{
    _shadows = shadows;
    follow();
    update();
}

bool QuelmShadowLayer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        attach();
        break;
    case QEvent::ZOrderChange:
        _restack = true;
        follow();
        break;
    case QEvent::Resize:
        // An ancestor's new size moves nothing inside it: the parts that do move are told so.
        if (watched == _target)
            follow();
        break;
    case QEvent::Move:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QuelmShadowLayer::attach()
{
    for (const QPointer<QWidget>& watched : std::as_const(_watched)) {
        if (watched)
            watched->removeEventFilter(this);
    }
    _watched.clear();
    _branch = nullptr;
    if (!_target)
        return;

    QWidget* branch = _target;
    while (branch->parentWidget() && isPlainHolder(branch->parentWidget()))
        branch = branch->parentWidget();
    _branch = branch;
    // The host is watched too: when a holder still being built gets its own parent later,
    // the layer moves up to the new host.
    QWidget* host = branch->parentWidget();
    for (QWidget* link = _target; link; link = link == host ? nullptr : link->parentWidget()) {
        link->installEventFilter(this);
        _watched.append(link);
    }

    // Without a host the layer would become a window of its own: it waits, hidden, instead.
    if (host && host != parentWidget())
        setParent(host);
    _restack = true;
    follow();
}

void QuelmShadowLayer::follow()
{
    QWidget* host = parentWidget();
    const bool wanted = _target && _branch && host && host == _branch->parentWidget()
        && _target->isVisibleTo(host) && !_shadows.isEmpty();
    if (!wanted) {
        hide();
        return;
    }
    const QRect area = boxInHost() + quelmShadowExtent(_shadows);
    if (geometry() != area)
        setGeometry(area);
    // Once under the branch, the layer stays there until the branch or the layer changes
    // places: a layout pass moves every card and would otherwise restack every layer each time.
    if (_restack || isHidden()) {
        stackUnder(_branch);
        _restack = false;
    }
    show();
}

QRect QuelmShadowLayer::boxInHost() const
{
    const QRect box = _target->rect() - _boxMargins;
    return box.translated(_target->mapTo(parentWidget(), QPoint(0, 0)));
}

void QuelmShadowLayer::paintEvent(QPaintEvent*)
{
    if (!_target || !parentWidget())
        return;
    QPainter painter(this);
    const QRect box = boxInHost().translated(-pos());
    paintQuelmShadows(painter, box, _radius, _shadows);
}
