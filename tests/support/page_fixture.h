#pragma once

#include "page_test_window.h"
#include "theme/quelm_snack_bar.h"

#include <QPointer>

#include <optional>

// The message of the snack bar `window` shows now, or empty.
inline QString shownSnackBarText(QWidget* window)
{
    const QuelmSnackBar* bar = QuelmSnackBarHost::of(window)->currentBar();
    return bar ? bar->message() : QString();
}

// A page of type Page pushed on the navigator of a signed-out test window, with the route it
// closes through kept for the test to await.
template<typename Page>
struct PageFixture : PageTestWindow {
    PageFixture()
        : PageTestWindow(false)
    {
    }
    // A route nobody awaits would keep its coroutine suspended forever.
    ~PageFixture()
    {
        if (!route)
            return;
        if (page)
            window.navigator().close(page);
        pageResult();
    }

    // Builds the page and shows it on the navigator.
    void push()
    {
        page = new Page(context);
        route.emplace(window.navigator().push(page));
    }
    // Waits until the page has closed and gives what it closed with.
    QVariant pageResult()
    {
        QCoro::Task<QVariant> task = std::move(*route);
        route.reset();
        return awaitTask(std::move(task));
    }
    template<typename T> T* child(const char* name) const
    {
        auto* widget = page->template findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s on the page", name);
        return widget;
    }
    QString snackBarText() { return shownSnackBarText(&window); }

    QPointer<Page> page;
    std::optional<QCoro::Task<QVariant>> route;
};
