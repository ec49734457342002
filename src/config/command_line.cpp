#include "config/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-reverse" is one of Qt's options, not -r -e -v…: a single dash never bundles letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption appConfig(QStringLiteral("app-config"),
                                       QStringLiteral("Load the app configuration from FILE."),
                                       QStringLiteral("FILE"));
    parser.addOption(appConfig);

    CommandLine result;
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty())
        result.ignored << parser.errorText(); // an option's value is missing
    for (const QString& name : parser.unknownOptionNames())
        result.ignored << QStringLiteral("Ignoring unknown option \"%1\".").arg(name);
    for (const QString& argument : parser.positionalArguments())
        result.ignored
            << QStringLiteral("Ignoring argument \"%1\": Quelm opens no files.").arg(argument);

    // Without its file (reported above) the option is left out.
    if (!parser.value(appConfig).isEmpty())
        result.appConfigFile = parser.value(appConfig);
    // addHelpOption() also adds --help-all, which answers the same here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.request = CommandLine::Request::showHelp;
        // Without an application object the parser cannot name the program itself.
        const QString program =
            arguments.isEmpty() ? QStringLiteral("quelm") : QFileInfo(arguments.first()).fileName();
        result.helpText = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    } else if (parser.isSet(version)) {
        result.request = CommandLine::Request::showVersion;
    }
    return result;
}
