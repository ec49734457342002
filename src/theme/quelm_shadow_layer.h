#pragma once

#include "theme/quelm_shadows.h"

#include <QList>
#include <QPointer>
#include <QWidget>

// Paints the shadows of a target widget's rounded box. A widget cannot paint outside its own
// rectangle, so the shadows live on this transparent widget. It sits in the nearest ancestor
// that paints or scrolls (plain holder widgets would clip the shadow at their edges), stacked
// just under the branch that holds the target, and follows the target's geometry and
// visibility; it deletes itself with the target.
class QuelmShadowLayer : public QWidget {
    Q_OBJECT

public:
    QuelmShadowLayer(QWidget* target, QuelmShadowList shadows, qreal radius);

    // The box is the target's rectangle less `margins`.
    void setBoxMargins(const QMargins& margins);
    void setRadius(qreal radius);
    // An empty list hides the layer.
    void setShadows(const QuelmShadowList& shadows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void attach();
    void follow();
    QRect boxInHost() const;

    QPointer<QWidget> _target;
    // The target's ancestor that is the host's child.
    QPointer<QWidget> _branch;
    // The target and its ancestors up to the host, watched for moves and new parents.
    QList<QPointer<QWidget>> _watched;
    QuelmShadowList _shadows;
    qreal _radius;
    QMargins _boxMargins;
    // Whether the layer must be stacked under the branch again.
    bool _restack = true;
};
