#include "app_window.h"
#include "core/json.h"
#include "microphone_feed.h"
#include "screen_text.h"
#include "signed_in_app.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString english = QStringLiteral("eng");
const QString chinese = QStringLiteral("chi_sim");

// A topic of the demo account with its words, made through the server as the app would.
struct Topic {
    QString name;
    QStringList words;
};

std::optional<Topic> createTopic(const DevServerProcess& server)
{
    const auto tokens = server.demoAccountTokens();
    if (!tokens)
        return std::nullopt;
    const Json created = parseJsonLenient(server.post(
        QStringLiteral("/api/learning/topics/"),
        R"({"name":"breakfast","description":"早餐","difficulty":"B1","icon":"☕","word_count":25})",
        tokens->first));
    const Json& id = created.value("data", Json::object()).value("id", Json());
    if (!id.is_number_integer())
        return std::nullopt;
    const Json listed = parseJsonLenient(server.get(
        QStringLiteral("/api/learning/topics/%1/words/").arg(id.get<qint64>()), tokens->first));
    Topic topic{QStringLiteral("breakfast"), {}};
    for (const Json& word : listed.value("data", Json::object()).value("words", Json::array()))
        topic.words.append(QString::fromStdString(word.value("word", std::string())));
    return topic;
}

// The newest speaking conversation as the server stored it: the user's lines, the partner's
// lines and the score once it is finished.
struct StoredConversation {
    QStringList userLines;
    QStringList partnerLines;
    std::optional<double> score;
};

StoredConversation storedConversation(const TempHome& home)
{
    StoredConversation conversation;
    const QString connection = QStringLiteral("server_probe");
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(home.filePath(QStringLiteral("server/devserver.sqlite3")));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery session(
                QStringLiteral("SELECT id, score FROM speaking_sessions ORDER BY id DESC LIMIT 1"),
                database);
            if (session.next()) {
                if (!session.value(1).isNull())
                    conversation.score = session.value(1).toDouble();
                QSqlQuery turns(database);
                turns.prepare(QStringLiteral(
                    "SELECT role, text FROM speaking_turns WHERE session_id = ? ORDER BY id"));
                turns.addBindValue(session.value(0));
                turns.exec();
                while (turns.next()) {
                    const bool user = turns.value(0).toString() == QLatin1String("user");
                    (user ? conversation.userLines : conversation.partnerLines)
                        .append(turns.value(1).toString());
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return conversation;
}

// The server's newest conversation once `done` holds for it, within 30 seconds.
std::optional<StoredConversation>
waitForConversation(const TempHome& home,
                    const std::function<bool(const StoredConversation&)>& done)
{
    StoredConversation conversation;
    if (!AppProcess::waitUntil(30s, [&] { return done(conversation = storedConversation(home)); }))
        return std::nullopt;
    return conversation;
}

// Lower-case words without punctuation, the way a line reads whatever quotes and apostrophes
// the OCR sees.
QStringList wordsOf(QString text)
{
    static const QRegularExpression notWord(QStringLiteral("[^a-z0-9 ]"));
    return text.toLower()
        .remove(QLatin1Char('\''))
        .remove(QChar(0x2019))
        .replace(notWord, QStringLiteral(" "))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// How many words of `said` are among the words of `heard`.
qsizetype wordsHeard(const QString& said, const QString& heard)
{
    const QStringList saidWords = wordsOf(said);
    const QStringList heardWords = wordsOf(heard);
    return std::count_if(saidWords.begin(), saidWords.end(),
                         [&](const QString& word) { return heardWords.contains(word); });
}

// Whether the first `count` words of `line` are written in `window`, one after the other (OCR
// may run them together).
bool showsLineStart(const AppWindow& window, const QString& line, qsizetype count)
{
    return wordsOf(ScreenText::read(window.grab(), english))
        .join(QString())
        .contains(wordsOf(line).mid(0, count).join(QString()));
}

// Reads `window` until `phrase` shows, within `timeout`; where it shows. Small Chinese beside an
// icon reads reliably only from a picture `enlarged` to twice the size.
std::optional<QRect> waitForText(const AppWindow& window, const QString& phrase,
                                 const QString& languages, std::chrono::milliseconds timeout = 15s,
                                 bool enlarged = false)
{
    const int scale = enlarged ? 2 : 1;
    std::optional<QRect> place;
    AppProcess::waitUntil(timeout, [&] {
        const QImage picture = window.grab();
        place = ScreenText::find(
            picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            phrase, languages);
        return place.has_value();
    });
    if (!place)
        return std::nullopt;
    return QRect(place->topLeft() / scale, place->size() / scale);
}

bool clickText(const AppWindow& window, const QString& phrase, const QString& languages,
               bool enlarged = false)
{
    const std::optional<QRect> place = waitForText(window, phrase, languages, 15s, enlarged);
    return place && window.click(place->center());
}

// From the translate page or the learning tab to the topic's hub, by clicks on what the window
// shows.
bool openHub(const AppWindow& window, const Topic& topic)
{
    const QSize size = window.grab().size();
    // The learn tab is the right half of the tab bar along the window's foot.
    return window.click({size.width() * 3 / 4, size.height() - 30})
           && clickText(window, topic.name, english)
           && waitForText(window, QStringLiteral("词汇学习"), chinese);
}

bool openFlashcards(const AppWindow& window, const Topic& topic)
{
    return openHub(window, topic) && clickText(window, QStringLiteral("词汇学习"), chinese);
}

// The speaking card is the last of the hub's evenly spaced mode cards. Its title does not always
// read by OCR, so it is found one card's step below the listening card.
bool openSpeaking(const AppWindow& window, const Topic& topic)
{
    if (!openHub(window, topic))
        return false;
    const auto reading = waitForText(window, QStringLiteral("阅读理解"), chinese, 15s, true);
    const auto listening = waitForText(window, QStringLiteral("听力训练"), chinese, 15s, true);
    if (!reading || !listening)
        return false;
    return window.click(listening->center() + (listening->center() - reading->center()));
}

// Holds F2 while `speech` plays into the microphone, from when the page shows it is recording.
bool speakHoldingF2(const AppWindow& window, const QString& speech)
{
    const auto f2 = [](const char* action) {
        return AppProcess::runTool(QStringLiteral("xdotool"),
                                   {QString::fromLatin1(action), QStringLiteral("F2")});
    };
    if (!f2("keydown"))
        return false;
    const bool played = waitForText(window, QStringLiteral("正在录音"), chinese, 10s, true)
                        && MicrophoneFeed::play(speech);
    // The end of the speech is still on its way to the recorder.
    QTest::qWait(300);
    return f2("keyup") && played;
}

// The finish button stands at the right end of the speaking page's app bar; its small text in
// brackets does not read reliably.
bool finishSpeaking(const AppWindow& window)
{
    return window.click({window.grab().width() - 40, 28});
}

// Back from a page to the one below it, by its app bar's back button.
bool goBack(const AppWindow& window)
{
    return window.click({28, 28});
}

} // namespace

// The learning flows on the real app and the real development server, sharing one start of
// both and one topic.
class TestPracticeFlows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(session.start());
        topic = createTopic(session.server);
        QVERIFY(topic && topic->words.size() >= 3);
        window = AppWindow::waitFor(appWindowTitle(), 5s);
        QVERIFY(window);
    }

    // An answer spoken into the microphone while F2 is held is heard by the server and shown
    // with the partner's reply; the finished conversation shows its score. It ends back on the
    // learning tab.
    void speakingWithTheMicrophoneKey()
    {
        const QTemporaryDir folder;
        const QString speech = folder.filePath(QStringLiteral("speech.wav"));
        const QString sentence = QStringLiteral("I would like a cup of coffee");
        QVERIFY(MicrophoneFeed::synthesise(sentence, speech));
        QVERIFY(openSpeaking(*window, *topic));
        std::optional<StoredConversation> conversation = waitForConversation(
            session.home, [](const StoredConversation& c) { return !c.partnerLines.isEmpty(); });
        QVERIFY2(conversation, "the server opened no conversation");
        const QString opening = conversation->partnerLines[0];
        QVERIFY2(AppProcess::waitUntil(15s, [&] { return showsLineStart(*window, opening, 4); }),
                 qPrintable(ScreenText::read(window->grab(), english)));

        QVERIFY2(speakHoldingF2(*window, speech), "no recording while F2 was held");
        conversation = waitForConversation(
            session.home, [](const StoredConversation& c) { return c.partnerLines.size() == 2; });
        QVERIFY2(conversation, "the server answered no spoken turn");
        const QString heard = conversation->userLines[0];
        QVERIFY2(wordsHeard(sentence, heard) >= 5, qPrintable(QStringLiteral("heard: ") + heard));
        const QString reply = conversation->partnerLines[1];
        const auto showsTheExchange = [&] {
            return showsLineStart(*window, heard, wordsOf(heard).size())
                   && showsLineStart(*window, reply, 4);
        };
        QVERIFY2(AppProcess::waitUntil(15s, showsTheExchange),
                 qPrintable(QStringLiteral("heard: %1\nreply: %2\nshown: %3")
                                .arg(heard, reply, ScreenText::read(window->grab(), english))));

        QVERIFY(finishSpeaking(*window));
        conversation = waitForConversation(
            session.home, [](const StoredConversation& c) { return c.score.has_value(); });
        QVERIFY2(conversation, "the conversation was not scored");
        const QString score = QStringLiteral("得分 %1 / 10").arg(*conversation->score, 0, 'f', 1);
        QVERIFY2(waitForText(*window, score, chinese, 15s, true),
                 qPrintable(ScreenText::read(window->grab(), chinese)));

        QVERIFY(goBack(*window) && waitForText(*window, QStringLiteral("词汇学习"), chinese));
        QVERIFY(goBack(*window));
    }

    // Three flashcards drilled by keys; after a restart the topic opens at the third word.
    void flashcardsResumeAfterARestart()
    {
        QVERIFY(openFlashcards(*window, *topic));
        QVERIFY2(waitForText(*window, topic->words[0], english), "the first card did not show");

        // Learned (which moves on), turned over, and on to the third card.
        QVERIFY(pressKeys(QStringLiteral("Return")));
        QVERIFY2(waitForText(*window, topic->words[1], english),
                 "Enter did not move to the second card");
        QVERIFY(pressKeys(QStringLiteral("space Right")));
        QVERIFY2(waitForText(*window, topic->words[2], english),
                 "Right did not move to the third card");
        // The position is noted as the card shows; give the preferences a moment to reach the disk.
        QTest::qWait(1000);

        session.app.process().terminate();
        QVERIFY(session.app.process().waitForFinished(10000));
        session.app.start({QStringLiteral("--app-config"), session.server.writeAppConfig()});
        window = AppWindow::waitFor(appWindowTitle(), 20s);
        QVERIFY(window);
        QVERIFY(openFlashcards(*window, *topic));
        QVERIFY2(waitForText(*window, topic->words[2], english),
                 qPrintable(ScreenText::read(window->grab(), english)));
        QVERIFY(pressKeys(QStringLiteral("Left")));
        QVERIFY2(waitForText(*window, topic->words[1], english), "Left did not go back a card");
    }

private:
    SignedInApp session;
    std::optional<Topic> topic;
    std::optional<AppWindow> window;
};

QTEST_MAIN(TestPracticeFlows)
#include "tst_practice_flows.moc"
