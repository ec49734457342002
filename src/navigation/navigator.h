#pragma once

#include <QCoro/QCoroTask>

#include <QHash>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

#include <memory>

template <typename T> class QPromise;

// One per window: pages are pushed above the root and each push can be awaited for the
// result the page closes with. Dialogs are routes too, so closing everything above the root
// is one call.
class Navigator : public QStackedWidget {
    Q_OBJECT

public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The navigator that shows `widget`, or nullptr.
    static Navigator* of(const QWidget* widget);

    // The page above the root that holds `widget` (a pushed page or dialog), or nullptr when
    // `widget` is on the root or not shown by this navigator.
    QWidget* routeHolding(const QWidget* widget) const;

    void setRoot(QWidget* page);
    QWidget* root() const { return widget(0); }

    // Shows `page` above the current one (a QDialog opens as a window-modal dialog) and gives
    // the result it was closed with; an empty QVariant when it was closed without one.
    QCoro::Task<QVariant> push(QWidget* page);
    // Pushes `page` without waiting for its result.
    void open(QWidget* page);
    // Closes `page` with `result`.
    void close(QWidget* page, const QVariant& result = {});
    // Closes every page and dialog above the root.
    void closeAllAboveRoot();
    // Closes everything, the root included.
    void clear();

private:
    void finishRoute(QWidget* page, const QVariant& result);
    // Drops the route's bookkeeping and hands `result` to whoever awaits it; never touches
    // the page, which may be half destroyed.
    void settleRoute(QObject* page, const QVariant& result);

    QList<QPointer<QWidget>> _routes;
    QHash<QObject*, std::shared_ptr<QPromise<QVariant>>> _pending;
};
