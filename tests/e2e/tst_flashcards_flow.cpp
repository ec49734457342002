#include "app_window.h"
#include "core/json.h"
#include "screen_text.h"
#include "signed_in_app.h"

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
    const Json listed = parseJsonLenient(
        server.get(QStringLiteral("/api/learning/topics/%1/words/").arg(id.get<qint64>()), tokens->first));
    Topic topic{QStringLiteral("breakfast"), {}};
    for (const Json& word : listed.value("data", Json::object()).value("words", Json::array()))
        topic.words.append(QString::fromStdString(word.value("word", std::string())));
    return topic;
}

// Reads `window` until `phrase` shows, within `timeout`; where it shows.
std::optional<QRect> waitForText(const AppWindow& window, const QString& phrase, const QString& languages,
                                 std::chrono::milliseconds timeout = 15s)
{
    std::optional<QRect> place;
    AppProcess::waitUntil(timeout, [&] { return (place = ScreenText::find(window.grab(), phrase, languages)).has_value(); });
    return place;
}

bool clickText(const AppWindow& window, const QString& phrase, const QString& languages)
{
    const std::optional<QRect> place = waitForText(window, phrase, languages);
    return place && window.click(place->center());
}

// From the translate page to the topic's flashcards, by clicks on what the window shows.
bool openFlashcards(const AppWindow& window, const Topic& topic)
{
    const QSize size = window.grab().size();
    // The learn tab is the right half of the tab bar along the window's foot.
    return window.click({size.width() * 3 / 4, size.height() - 30})
           && clickText(window, topic.name, english) && clickText(window, QStringLiteral("词汇学习"), chinese);
}

} // namespace

class TestFlashcardsFlow : public QObject {
    Q_OBJECT

private slots:
    // Three flashcards drilled by keys; after a restart the topic opens at the third word.
    void flashcardsResumeAfterARestart()
    {
        SignedInApp session;
        QVERIFY(session.start());
        const std::optional<Topic> topic = createTopic(session.server);
        QVERIFY(topic && topic->words.size() >= 3);
        std::optional<AppWindow> window = AppWindow::waitFor(appWindowTitle(), 5s);
        QVERIFY(window);
        QVERIFY(openFlashcards(*window, *topic));
        QVERIFY2(waitForText(*window, topic->words[0], english), "the first card did not show");

        // Learned (which moves on), turned over, and on to the third card.
        QVERIFY(pressKeys(QStringLiteral("Return")));
        QVERIFY2(waitForText(*window, topic->words[1], english), "Enter did not move to the second card");
        QVERIFY(pressKeys(QStringLiteral("space Right")));
        QVERIFY2(waitForText(*window, topic->words[2], english), "Right did not move to the third card");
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
};

QTEST_MAIN(TestFlashcardsFlow)
#include "tst_flashcards_flow.moc"
