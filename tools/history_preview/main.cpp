/*
 * Renders the history, history detail, image viewer and vocabulary pages to PNG files for
 * inspection, with the app running against a local test HTTP server, an in-memory token store and
 * a database in a temporary directory. run drives two Preview sessions in turn, first signed out
 * with local history rows inserted, then signed in with canned cloud answers. Each shot opens a
 * page, waits so loads can finish, grabs the whole window and prints the shot's name. When run
 * finishes it exits the event loop, which ends main.
 */
#include "app/app_context.h"
#include "config/market_config.h"
#include "fake_platform_services.h"
#include "memory_token_store.h"
#include "navigation/navigator.h"
#include "pages/history/full_screen_image.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_page.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "providers/user_provider.h"
#include "services/auth/token_store.h"
#include "services/history/database_service.h"
#include "services/net/api_client.h"
#include "services/translate/translation_result.h"
#include "shell/main_window.h"
#include "test_http_server.h"
#include "theme/quelm_theme.h"

#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;

namespace {

// history_preview_cn|history_preview_us OUT_DIR
// Writes history-*.png, detail-*.png, viewer.png and vocabulary-*.png into OUT_DIR.

const QByteArray cloudHistory = R"({"code":200,"data":{"total":2,"page":1,"records":[
  {"id":2,"image":"/media/capture.png","created_at":"2026-12-16T09:30:00Z",
   "result_json":{"words":[{"original":"take off","translation":"起飞","is_phrase":true}]}},
  {"id":1,"created_at":"2026-12-15T18:02:11Z","result_json":{"words":[]}}]}})";

// Vocabulary records with review stages 3, missing and 0, and one with an empty phonetic, so the
// list shows several different row states.
const QByteArray vocabulary = R"({"code":200,"data":{"total":3,"page":1,"records":[
  {"id":3,"word":"weather","translation":"天气","phonetic":"/ˈweðə/",
   "example":"The weather is nice today.","review_stage":3},
  {"id":2,"word":"morning","translation":"早晨","phonetic":""},
  {"id":1,"word":"library","translation":"图书馆","phonetic":"/ˈlaɪbrəri/","review_stage":0}]}})";

// A 960×360 image with a sentence on it. It is served as the cloud capture and also saved to disk
// for the local history rows.
QImage sampleCapture()
{
    QImage image(960, 360, QImage::Format_RGB32);
    image.fill(QColor(0xFAF3E0));
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(64);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("The plane will take off"));
    return image;
}

// Three words at different levels of detail: a full phrase entry, one with phonetic and part of
// speech, and one with only the original and its translation.
TranslationResult sampleResult()
{
    return TranslationResult(
        200, QStringLiteral("ok"),
        QList<TranslationWord>{
            TranslationWord(QStringLiteral("take off"), QStringLiteral("起飞"), QStringLiteral("/teɪk ɒf/"),
                            QStringLiteral("phrasal verb"), QStringLiteral("The plane will take off soon."), true),
            TranslationWord(QStringLiteral("plane"), QStringLiteral("飞机"), QStringLiteral("/pleɪn/"),
                            QStringLiteral("n.")),
            TranslationWord(QStringLiteral("will"), QStringLiteral("将要"))});
}

// Members are constructed in declaration order, not initializer order. dir, server and tokens must
// come before client, database and window, which context then uses, so reordering the fields would
// hand out unconstructed objects.
struct Preview {
    Preview(bool signedIn, const QString& outDir)
        : client({tokens, server.url().toString()})
        , database(dir.filePath(QStringLiteral("history.db")))
        , context(window, fakePlatformServices(), client, database)
        , out(outDir)
    {
        // Canned answers, one per path the pages request.
        server.answer("GET", "/user/profile", TestHttpServer::json(R"({"code":200,"data":{"id":7}})"));
        server.answer("GET", "/auth/credit/info", TestHttpServer::json(R"({"code":200,"data":{}})"));
        server.answer("GET", "/history/", TestHttpServer::json(cloudHistory));
        server.answer("GET", "/vocabulary/list", TestHttpServer::json(vocabulary));
        // The capture is encoded to PNG in memory and served as the image body.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        sampleCapture().save(&buffer, "PNG");
        server.answer("GET", "/media/capture.png", TestHttpServer::Answer{200, png, "image/png"});
        // Only the signed-in preview stores a refresh token, under TokenStore::refreshTokenKey.
        if (signedIn)
            tokens.set(QString::fromLatin1(TokenStore::refreshTokenKey), QStringLiteral("r"));
        // A plain root widget, so that every page shoot opens sits above it and closeAllAboveRoot
        // can return to it.
        window.navigator().setRoot(new QWidget);
        window.resize(MainWindow::initialSize);
        window.show();
    }

    // Opens the page, waits 1.2 s for requests and layout to settle, saves a grab of the whole
    // window as OUT_DIR/<name>.png and prints the name on stdout.
    QCoro::Task<> shoot(QWidget* page, const QString& name)
    {
        window.navigator().open(page);
        co_await QCoro::sleepFor(1200ms);
        window.grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
        std::printf("%s\n", qPrintable(name));
    }

    QTemporaryDir dir;
    TestHttpServer server;
    MemoryTokenStore tokens;
    ApiClient client;
    DatabaseService database;
    MainWindow window;
    AppContext context;
    QString out;
};

// Each Preview lives in its own block, so the first session's server, database, window and
// temporary directory are destroyed before the second session starts.
QCoro::Task<> run(QString out)
{
    {
        Preview signedOut(false, out);
        // Taken before any rows are inserted, so it shows the empty local history.
        co_await signedOut.shoot(new HistoryPage(signedOut.context, QString()), QStringLiteral("history-local-empty"));
        const QString capture = signedOut.dir.filePath(QStringLiteral("capture.png"));
        sampleCapture().save(capture);
        const QDateTime now = QDateTime::currentDateTime();
        co_await signedOut.database.insertHistory(HistoryItem(std::nullopt, capture, sampleResult().toStoredJsonText(), now));
        // gone.png is never written, so this row points at a missing file. The next row has no
        // image path at all. The rows are dated now, one hour ago and one day ago.
        co_await signedOut.database.insertHistory(HistoryItem(std::nullopt, signedOut.dir.filePath(QStringLiteral("gone.png")),
                                                              sampleResult().toStoredJsonText(), now.addSecs(-3600)));
        co_await signedOut.database.insertHistory(HistoryItem(std::nullopt, QString(), sampleResult().toStoredJsonText(), now.addDays(-1)));
        // Closing the earlier page and opening a new one makes the list read the rows just
        // inserted.
        signedOut.window.navigator().closeAllAboveRoot();
        co_await signedOut.shoot(new HistoryPage(signedOut.context, QString()), QStringLiteral("history-local"));
        const QList<HistoryItem> items = co_await signedOut.database.getHistories();
        // The detail shows whichever row getHistories returns first.
        auto* detail = new HistoryDetailPage(signedOut.context, HistoryDetailPage::local(items.first()));
        co_await signedOut.shoot(detail, QStringLiteral("detail-local"));
        co_await signedOut.shoot(new FullScreenImage(sampleCapture(), QStringLiteral("local_image_1")), QStringLiteral("viewer"));
        co_await signedOut.shoot(new VocabularyPage(signedOut.context), QStringLiteral("vocabulary-signed-out"));
    }
    {
        Preview signedIn(true, out);
        co_await signedIn.shoot(new HistoryPage(signedIn.context, signedIn.server.url().toString()), QStringLiteral("history-cloud"));
        co_await signedIn.shoot(new VocabularyPage(signedIn.context), QStringLiteral("vocabulary"));
        // Later requests for the vocabulary list get an empty record list.
        signedIn.server.answer("GET", "/vocabulary/list", TestHttpServer::json(R"({"code":200,"data":{"records":[]}})"));
        co_await signedIn.shoot(new VocabularyPage(signedIn.context), QStringLiteral("vocabulary-empty"));
        // History requests now fail with a 503 text answer, so the page shows its failure state.
        signedIn.server.answer("GET", "/history/", TestHttpServer::text("down", 503));
        co_await signedIn.shoot(new HistoryPage(signedIn.context, QString()), QStringLiteral("history-cloud-failed"));
    }
    // Ends QApplication::exec, so main returns 0.
    QCoreApplication::exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installQuelmTheme();
    const QStringList arguments = QApplication::arguments();
    // The market's locale is set before any page is built.
    QLocale::setDefault(QLocale(MarketConfig::locale()));
    if (arguments.size() < 2) {
        std::fputs("usage: history_preview_cn|history_preview_us OUT_DIR\n", stderr);
        return 2;
    }
    // The output directory is created if it does not exist.
    QDir().mkpath(arguments[1]);
    // run starts once the event loop is running. Its task is not awaited; it carries on through
    // the loop and ends the program by calling exit itself.
    QTimer::singleShot(0, [out = arguments[1]] { run(out); });
    return QApplication::exec();
}
