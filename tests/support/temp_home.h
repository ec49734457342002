#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

// A throw-away home for one test: configuration, data and runtime folders all point inside
// it, so a test never sees or changes the user's own preferences, history or tokens.
class TempHome {
public:
    TempHome();

    bool isValid() const { return _dir.isValid(); }
    QString path() const { return _dir.path(); }
    QString filePath(const QString& name) const { return _dir.filePath(name); }
    // The environment a child process should run with.
    QProcessEnvironment environment() const;
    // Points this process's own folders into the temporary home.
    void applyToCurrentProcess() const;

private:
    QTemporaryDir _dir;
};
