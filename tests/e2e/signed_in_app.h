#pragma once

#include "app_process.h"
#include "dev_server_process.h"
#include "temp_home.h"

#include <QList>
#include <QPair>
#include <QString>

// The real app against the real development server, signed in as the demo account, with what
// a user at the desktop does to it: the clipboard another program set, keys pressed anywhere.
struct SignedInApp {
    SignedInApp()
        : server(home)
        , app(home)
    {
    }

    // Starts both and waits until the window is up and its hotkeys are registered.
    bool start();
    // Rows of the app's local history, as {imagePath, translationJson}.
    QList<QPair<QString, QString>> historyRows() const;

    TempHome home;
    DevServerProcess server;
    AppProcess app;
};

// Nothing when `row` (from historyRows) is a screenshot translation whose picture is kept and
// whose result holds `word` (any case); otherwise what is wrong with it.
QString screenshotRowMismatch(const QPair<QString, QString>& row, const QString& word);

// The app's window title.
QString appWindowTitle();
void setClipboard(const QString& text);
// Presses `keys` one after the other (xdotool names, such as "ctrl+alt+shift+c Tab"); false when
// xdotool failed.
bool pressKeys(const QString& keys);
