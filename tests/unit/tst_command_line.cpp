/*
 * Table-driven checks of parseCommandLine: each row gives an argument list and the request, app
 * config file and ignored-argument messages the parse must yield. A separate check covers the
 * generated help text. parse_data builds the rows and parse fetches one row at a time and compares
 * all three results, so every row must supply all four columns in order.
 */
#include "config/command_line.h"

#include <QTest>

using Request = CommandLine::Request;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("appConfigFile"); // "<absent>" when not given
        QTest::addColumn<QStringList>("ignored");

        // The sentinel lets a missing optional compare as a plain QString; parse maps an empty
        // optional to the same text with value_or.
        const QString absent = QStringLiteral("<absent>");
        // The first element stands for the program path and is never reported as ignored, as the
        // "nothing" row shows.
        const QString program = QStringLiteral("/usr/bin/quelm");
        QTest::newRow("nothing") << QStringList{program} << Request::start << absent
                                 << QStringList{};
        QTest::newRow("app config") << QStringList{program, "--app-config", "/tmp/c.json"}
                                    << Request::start << "/tmp/c.json" << QStringList{};
        QTest::newRow("app config with equals") << QStringList{program, "--app-config=/tmp/c.json"}
                                                << Request::start << "/tmp/c.json" << QStringList{};
        // A trailing --app-config with no value leaves the file absent but still starts, with one
        // message.
        QTest::newRow("app config without its file")
            << QStringList{program, "--app-config"} << Request::start << absent
            << QStringList{"Missing value after '--app-config'."};
        // An empty value after the equals sign counts as absent and gives no message at all.
        QTest::newRow("app config with an empty file")
            << QStringList{program, "--app-config="} << Request::start << absent << QStringList{};
        QTest::newRow("version") << QStringList{program, "--version"} << Request::showVersion
                                 << absent << QStringList{};
        QTest::newRow("short version")
            << QStringList{program, "-v"} << Request::showVersion << absent << QStringList{};
        // Argument order does not decide: help is chosen even though --version comes first.
        QTest::newRow("help wins over version") << QStringList{program, "--version", "--help"}
                                                << Request::showHelp << absent << QStringList{};
        QTest::newRow("help with the toolkit's options")
            << QStringList{program, "--help-all"} << Request::showHelp << absent << QStringList{};
        QTest::newRow("short help")
            << QStringList{program, "-h"} << Request::showHelp << absent << QStringList{};
        // What a desktop entry's %U or %F turns into.
        QTest::newRow("a file from the launcher")
            << QStringList{program, "/home/me/My Notes.txt"} << Request::start << absent
            << QStringList{"Ignoring argument \"/home/me/My Notes.txt\": Quelm opens no files."};
        QTest::newRow("a URL from the launcher")
            << QStringList{program, "file:///tmp/a%20b.png"} << Request::start << absent
            << QStringList{"Ignoring argument \"file:///tmp/a%20b.png\": Quelm opens no files."};
        // Unknown options are reported without their dashes, in argument order, and do not stop
        // --app-config from taking c.json as its value.
        QTest::newRow("unknown options beside known ones")
            << QStringList{program, "--from-second-start", "--app-config", "c.json", "-x"}
            << Request::start << "c.json"
            << QStringList{"Ignoring unknown option \"from-second-start\".",
                           "Ignoring unknown option \"x\"."};
        // Before QApplication takes out its own options they are unknown here, and the letters
        // of -reverse must not read as -v.
        QTest::newRow("toolkit options before the toolkit took them")
            << QStringList{program, "-reverse", "-platform", "offscreen"} << Request::start
            << absent
            << QStringList{"Ignoring unknown option \"reverse\".",
                           "Ignoring unknown option \"platform\".",
                           "Ignoring argument \"offscreen\": Quelm opens no files."};
        // After --, even the spelling of a known option is a plain argument, so the request stays
        // start.
        QTest::newRow("everything after -- is an argument")
            << QStringList{program, "--", "--version"} << Request::start << absent
            << QStringList{"Ignoring argument \"--version\": Quelm opens no files."};
    }
    // Each row is parsed independently; an absent file is turned into the sentinel so presence and
    // value are checked in one comparison.
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        QFETCH(QString, appConfigFile);
        QFETCH(QStringList, ignored);

        const CommandLine parsed = parseCommandLine(arguments);
        QCOMPARE(parsed.request, request);
        QCOMPARE(parsed.appConfigFile.value_or(QStringLiteral("<absent>")), appConfigFile);
        QCOMPARE(parsed.ignored, ignored);
    }

    // helpText is filled only for a help request; its usage line takes the file name of the
    // program path, and a plain start leaves it empty.
    void helpNamesTheProgramAndItsOptions()
    {
        const CommandLine parsed =
            parseCommandLine({QStringLiteral("/opt/x/quelm"), QStringLiteral("--help")});
        QVERIFY2(parsed.helpText.startsWith(QStringLiteral("Usage: quelm [options]")),
                 qPrintable(parsed.helpText));
        for (const char* option : {"--app-config <FILE>", "--version", "--help"})
            QVERIFY2(parsed.helpText.contains(QLatin1String(option)), option);
        QVERIFY(parseCommandLine({QStringLiteral("quelm")}).helpText.isEmpty());
    }
};

// Appless main: the parser runs with no application object, so toolkit options reach it unremoved.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
