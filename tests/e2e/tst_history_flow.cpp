/*
 * Drives the whole app wiring in this process against the development server. Fake hotkeys,
 * clipboard and region capture from the fake platform services let the test trigger translations
 * without a desktop. Each translation is started by pressing a fake hotkey and confirmed when the
 * stored entry count grows by one. The single test then opens history from the drawer and checks
 * search and the image viewer. Finally it returns to the root, saves a word from the last result
 * and checks that the word heads the vocabulary book.
 */
#include "app_session.h"
#include "fake_clipboard_text.h"
#include "fake_global_hotkeys.h"
#include "fake_platform_services.h"
#include "fake_region_capture.h"
#include "pages/history/full_screen_image.h"
#include "pages/history/history_card_delegate.h"
#include "pages/history/history_detail_page.h"
#include "pages/history/history_image_preview.h"
#include "pages/history/history_list_model.h"
#include "pages/history/history_page.h"
#include "pages/translate/word_card.h"
#include "pages/vocabulary/vocab_card.h"
#include "pages/vocabulary/vocabulary_page.h"
#include "theme/quelm_icon_button.h"
#include "theme/quelm_snack_bar.h"

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A line of text as a screen capture shows it, for the server to read.
QImage capturedText(const QString& text)
{
    // Black 52-pixel text centred on a white 640 by 140 image, giving the server one line to read.
    QImage image(640, 140, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(52);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// The app's wiring signed in to the real development server, with fake hotkeys, clipboard and
// capture standing in for the user.
struct Session : AppSession {
    Session()
        : AppSession(fakePlatformServices())
        , hotkeys(static_cast<FakeGlobalHotkeys*>(platform.hotkeys.get()))
        , clipboard(static_cast<FakeClipboardText*>(platform.clipboard.get()))
        , capture(static_cast<FakeRegionCapture*>(platform.regionCapture.get()))
    {
    }

    void translateClipboard(const QString& text)
    {
        // Comparing stored entries before and after gives a wait that works whatever the history
        // already holds. The limit is 20 s for text and 30 s for a capture.
        const int before = storedEntries();
        clipboard->text = text;
        QVERIFY(hotkeys->press(u"clipboardTranslate"_s));
        QTRY_COMPARE_WITH_TIMEOUT(storedEntries(), before + 1, 20000);
    }

    void translateCapture(const QString& text)
    {
        const int before = storedEntries();
        // The next capture reports the rendered image as captured; the empty members keep their
        // defaults.
        capture->nextResult = CaptureResult{CaptureResult::Outcome::captured, {},
                                            capturedText(text), {}};
        QVERIFY(hotkeys->press(u"captureAndTranslate"_s));
        QTRY_COMPARE_WITH_TIMEOUT(storedEntries(), before + 1, 30000);
    }

    FakeGlobalHotkeys* hotkeys;
    FakeClipboardText* clipboard;
    FakeRegionCapture* capture;
};

void clickRow(HistoryPage& history, int row)
{
    // Clicks the centre of the row's visual rectangle inside the list's viewport, where the view
    // receives mouse events.
    const QRect rect = history.listView().visualRect(history.model().index(row));
    QTest::mouseClick(history.listView().viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestHistoryFlow : public QObject {
    Q_OBJECT

private slots:
    // Chinese locale, because the snack bar check below matches a Chinese message prefix.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    // One session for the whole flow: translations, the history list and its detail with the
    // image viewer, then the vocabulary book.
    void translationsShowInHistoryAndSavedWordsInTheBook()
    {
        Session session;
        QVERIFY(session.start());
        // Waits until both app hotkeys have reached the fake, so the presses below have something
        // to fire.
        QTRY_COMPARE_WITH_TIMEOUT(session.hotkeys->registered().size(), 2, 10000);
        session.translateClipboard(u"The weather is nice today"_s);
        session.translateClipboard(u"Good morning teacher"_s);
        session.translateCapture(u"Hello world"_s);

        auto* history = session.openFromDrawer<HistoryPage>(DrawerEntry::history);
        QTRY_VERIFY_WITH_TIMEOUT(!history->isLoading(), 10000);
        // A signed-in session lists history from the cloud: three rows, one per translation above.
        QVERIFY(history->isCloudList());
        QCOMPARE(history->model().rowCount(), 3);
        // Newest first: the capture, with its kept image.
        QVERIFY(history->model().imageAt(0));
        QVERIFY(!history->model().imageAt(1));

        auto* search = history->findChild<QLineEdit*>(u"searchField"_s);
        search->setText(u"weather"_s);
        // Search runs on Return. Clearing the field and pressing Return again brings all three
        // rows back, and the loading checks let each reload finish first.
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(history->model().rowCount(), 1, 10000);
        QTRY_VERIFY(!history->isLoading());
        search->clear();
        QTest::keyClick(search, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(history->model().rowCount(), 3, 10000);
        QTRY_VERIFY(!history->isLoading());

        clickRow(*history, 0);
        HistoryDetailPage* detail = nullptr;
        // The assignment inside QTRY_VERIFY retries until the navigator's top page is the detail
        // page.
        QTRY_VERIFY((detail = qobject_cast<HistoryDetailPage*>(session.topPage())));
        QVERIFY(detail->imagePreview());
        QTRY_VERIFY_WITH_TIMEOUT(detail->imagePreview()->isLoaded(), 10000);
        QVERIFY(!detail->imagePreview()->image().isNull());
        QTest::mouseClick(detail->imagePreview(), Qt::LeftButton);
        FullScreenImage* viewer = nullptr;
        QTRY_VERIFY((viewer = qobject_cast<FullScreenImage*>(session.topPage())));
        QCOMPARE(viewer->transitionKey(), u"cloud_image_"_s);
        QTRY_VERIFY(viewer->hasFocus());
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_COMPARE(session.topPage(), detail);
        // Returns to the translate page, whose word cards come from the last translation.
        session.window.navigator().closeAllAboveRoot();

        // A word saved from a card of the last result lands in the book.
        QTRY_VERIFY(!session.page->findChildren<WordCard*>().isEmpty());
        WordCard* card = session.page->findChildren<WordCard*>().first();
        const QString saved = card->word().original;
        QTest::mouseClick(card->saveButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(QuelmSnackBarHost::of(session.page)->currentBar()
                                     && QuelmSnackBarHost::of(session.page)
                                            ->currentBar()
                                            ->message()
                                            .startsWith(u"已添加"_s),
                                 10000);
        auto* book = session.openFromDrawer<VocabularyPage>(DrawerEntry::vocabulary);
        QTRY_VERIFY_WITH_TIMEOUT(!book->isLoading() && !book->entries().isEmpty(), 10000);
        // The saved word must be the book's first entry, and every entry must have a card.
        QCOMPARE(book->entries().first().word(), saved);
        QCOMPARE(book->cards().size(), book->entries().size());
    }
};

QTEST_MAIN(TestHistoryFlow)
#include "tst_history_flow.moc"
