/*
 * Keeps a stack of routes above a root page: each push records the page in _routes and a started
 * promise in _pending, shows it, and suspends until the route is settled. A route ends through
 * finishRoute (close, a dialog finishing, closeAllAboveRoot) or by the page being destroyed; both
 * reach settleRoute, which drops the bookkeeping, shows what is now on top and resumes the
 * awaiting coroutine with the result.
 */
#include "navigation/navigator.h"

#include <QCoroFuture>
#include <QDialog>
#include <QPromise>

namespace {

// A dialog route is a window of its own: it carries the navigator that opened it.
constexpr const char* ownerProperty = "quelmNavigator";

} // namespace

Navigator::Navigator(QWidget* parent)
    : QStackedWidget(parent)
{
}

Navigator::~Navigator()
{
    closeAllAboveRoot();
}

Navigator* Navigator::of(const QWidget* widget)
{
    for (auto* current = widget; current; current = current->parentWidget()) {
        // A navigator among the ancestors wins; otherwise the nearest widget marked by push names
        // it, which is how a dialog reparented to the window is still found.
        if (auto* navigator = qobject_cast<Navigator*>(const_cast<QWidget*>(current)))
            return navigator;
        const QVariant owner = current->property(ownerProperty);
        if (owner.isValid())
            return qobject_cast<Navigator*>(owner.value<QObject*>());
    }
    return nullptr;
}

QWidget* Navigator::routeHolding(const QWidget* widget) const
{
    for (auto* current = widget; current; current = current->parentWidget()) {
        for (const QPointer<QWidget>& route : _routes) {
            if (route == current)
                return route;
        }
    }
    return nullptr;
}

void Navigator::setRoot(QWidget* page)
{
    // The old root is deleted later; the new one is shown only when no route covers it.
    if (QWidget* previous = root()) {
        removeWidget(previous);
        previous->deleteLater();
    }
    insertWidget(0, page);
    if (_routes.isEmpty())
        setCurrentIndex(0);
}

QCoro::Task<QVariant> Navigator::push(QWidget* page)
{
    auto promise = std::make_shared<QPromise<QVariant>>();
    promise->start();
    QFuture<QVariant> future = promise->future();
    _pending.insert(page, promise);
    _routes.append(page);
    page->setProperty(ownerProperty, QVariant::fromValue<QObject*>(this));

    // A page destroyed without being closed still settles, with an empty result.
    connect(page, &QObject::destroyed, this, [this, page] { settleRoute(page, {}); });
    if (auto* dialog = qobject_cast<QDialog*>(page)) {
        // Reparented to the top-level window as a separate dialog; the finished code becomes the
        // route's result as an int.
        dialog->setParent(window(), dialog->windowFlags() | Qt::Dialog);
        dialog->setWindowModality(Qt::WindowModal);
        connect(dialog, &QDialog::finished, this, [this, dialog](int code) {
            finishRoute(dialog, code);
        });
        dialog->open();
    } else {
        addWidget(page);
        setCurrentWidget(page);
    }

    co_await qCoro(future).waitForFinished();
    co_return future.resultCount() > 0 ? future.result() : QVariant();
}

void Navigator::open(QWidget* page)
{
    // The route runs on by itself; nobody needs its result.
    [[maybe_unused]] auto route = push(page);
}

void Navigator::close(QWidget* page, const QVariant& result)
{
    finishRoute(page, result);
}

void Navigator::closeAllAboveRoot()
{
    while (!_routes.isEmpty()) {
        if (QWidget* page = _routes.constLast())
            finishRoute(page, {});
        else
            _routes.removeLast();
    }
}

void Navigator::clear()
{
    closeAllAboveRoot();
    if (QWidget* page = root()) {
        removeWidget(page);
        delete page;
    }
}

void Navigator::finishRoute(QWidget* page, const QVariant& result)
{
    if (!_pending.contains(page))
        return;
    // Keeps the page's destroyed and finished signals from reaching this navigator again once the
    // route is being closed.
    disconnect(page, nullptr, this, nullptr);
    if (auto* dialog = qobject_cast<QDialog*>(page))
        dialog->hide();
    else
        removeWidget(page);
    // Deleted later, so a page closing itself from one of its own slots is still alive when that
    // slot returns.
    page->deleteLater();
    settleRoute(page, result);
}

void Navigator::settleRoute(QObject* page, const QVariant& result)
{
    const auto promise = _pending.take(page);
    if (!promise)
        return;
    // Routes already destroyed go too; with page A under dialog B, settling B leaves A current,
    // and settling A then returns to index 0.
    _routes.removeIf([page](const QPointer<QWidget>& route) { return !route || route == page; });
    if (_routes.isEmpty())
        setCurrentIndex(0);
    else if (!qobject_cast<QDialog*>(_routes.constLast().data()))
        setCurrentWidget(_routes.constLast());
    promise->addResult(result);
    promise->finish();
}
