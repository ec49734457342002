#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the arguments of one start ask for. A launcher may pass what this program does not take
// (a file from a desktop entry, an option of another version): each is named in `ignored` and
// the program starts anyway.
struct CommandLine {
    enum class Request { start, showVersion, showHelp };

    Request request = Request::start;
    // --app-config FILE: the app configuration is read from FILE instead of the built-in one.
    std::optional<QString> appConfigFile;
    // One message per argument that was not understood.
    QStringList ignored;
    // What --help prints.
    QString helpText;
};

// `arguments` start with the program, as QCoreApplication::arguments() does. Qt's own options
// (-platform, -style, …) are only taken out by QApplication; before that they count as ignored.
CommandLine parseCommandLine(const QStringList& arguments);
