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
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ZOrderChange:
        follow();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QuelmShadowLayer::attach()
{
    for (const QPointer<QWidget>& link : std::as_const(_chain)) {
        if (link)
            link->removeEventFilter(this);
    }
    _chain.clear();
    if (!_target)
        return;

    QWidget* branch = _target;
    _chain.append(branch);
    while (branch->parentWidget() && isPlainHolder(branch->parentWidget())) {
        branch = branch->parentWidget();
        _chain.append(branch);
    }
    for (const QPointer<QWidget>& link : std::as_const(_chain))
        link->installEventFilter(this);

    // Without a host the layer would become a window of its own: it waits, hidden, instead.
    QWidget* host = branch->parentWidget();
    if (host && host != parentWidget())
        setParent(host);
    follow();
}

void QuelmShadowLayer::follow()
{
    QWidget* host = parentWidget();
    const bool wanted = _target && !_chain.isEmpty() && _chain.constLast()
        && host == _chain.constLast()->parentWidget() && _target->isVisibleTo(host)
        && !_shadows.isEmpty();
    if (!wanted) {
        hide();
        return;
    }
    setGeometry(boxInHost() + quelmShadowExtent(_shadows));
    stackUnder(_chain.constLast());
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
