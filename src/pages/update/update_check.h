#pragma once

#include "pages/update/update_environment.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QTimer>

class AppContext;
class QWidget;

// Looks for a newer release two seconds after the translate page opens and then every ten
// minutes, and forces it on the user with the mandatory update dialog, at most once in the
// page's life. Feed failures are only logged: the user keeps working until a later check works.
class UpdateCheck : public QObject {
    Q_OBJECT

public:
    // Lives as long as `page`, whose window the dialog covers.
    UpdateCheck(QWidget& page, UpdateEnvironment environment);

    // Starts the first check after two seconds and the periodic one.
    void start();
    QCoro::Task<> _checkUpdateManually();

private:
    QCoro::Task<> _checkUpdateOnStart();
    void _showMandatoryUpdateDialog(const QString& version, const QString& notes, const QString& url);

    QWidget& _page;
    UpdateEnvironment _environment;
    QTimer _periodicCheck;
    bool _updateDialogShown = false;
};

// The translate page's update check, started with the app's own environment.
void startUpdateCheck(QWidget& page, AppContext& context);
