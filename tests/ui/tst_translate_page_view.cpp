/*
 * Drives TranslatePageView through setState with hand-built TranslatePageViewState values and
 * checks what is shown and which signals the view emits. Helpers build a start state with hot key
 * labels and a finished state holding a result. Page shows the view at 430 by 932 and finds a card
 * by its original text, scrolling it into view. The tests cover which sections each state shows,
 * the error text, phrase and word grouping, and cards built in turns. They also cover split button
 * states, cards kept across updates, taps and their signals, the credit badge, the hourglass spin,
 * guide cards by market, and the drawer by mouse and keyboard.
 */
#include "pages/translate/app_icon_button.h"
#include "pages/translate/credit_badge.h"
#include "pages/translate/guide_section.h"
#include "pages/translate/result_error_box.h"
#include "pages/translate/result_list.h"
#include "pages/translate/screenshot_preview.h"
#include "pages/translate/spinning_hourglass.h"
#include "pages/translate/split_button.h"
#include "pages/translate/status_panel.h"
#include "pages/translate/translate_page_view.h"
#include "pages/translate/word_card.h"
#include "theme/quelm_card.h"
#include "theme/quelm_tag.h"
#include "widgets/phonetic_text.h"
#include "widgets/progress_spinner.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// These labels travel in the state; the tests check they appear unchanged in the start hint and
// the guide's chips.
const QString screenshotKey = u"Ctrl + Alt + Shift + M"_s;
const QString clipboardKey = u"Ctrl + Alt + Shift + C"_s;

WordViewModel entry(const QString& original, std::optional<bool> isPhrase = std::nullopt)
{
    // The translation is the original plus a suffix. The third field shows as phonetic text, as
    // the phonetic scheme check shows. isPhrase left unset makes the view decide whether the entry
    // is a phrase.
    return {original, original + u" 译"_s, u"/x/"_s, u"v."_s, QString(), isPhrase};
}

TranslatePageViewState startState()
{
    TranslatePageViewState state;
    state.market = AppMarket::cn;
    state.phoneticScheme = u"ipa"_s;
    state.screenshotHotKeyLabel = screenshotKey;
    state.clipboardHotKeyLabel = clipboardKey;
    return state;
}

// By default: code 200, the message "success", and a done status.
TranslatePageViewState withResult(const QList<WordViewModel>& words, int code = 200,
                                  const QString& message = u"success"_s)
{
    TranslatePageViewState state = startState();
    state.statusText = u"翻译完成"_s;
    state.statusTone = StatusTone::done;
    state.result = ResultViewModel{code, message, words};
    return state;
}

QStringList originals(const QList<WordCard*>& cards)
{
    QStringList result;
    for (const WordCard* card : cards)
        result.append(card->word().original);
    return result;
}

// A shown page, tall enough that the cards the tests click are on screen.
struct Page {
    TranslatePageView view{u"青岚"_s};
    Page()
    {
        view.resize(430, 932);
        view.show();
    }
    // isVisibleTo counts a widget as hidden when it or any ancestor up to the view is hidden.
    bool shows(const QWidget* part) const { return part->isVisibleTo(&view); }
    WordCard* cardFor(const QString& original) const
    {
        // Phrase cards are searched first, so if a phrase and a word share an original, the phrase
        // card is found.
        const QList<WordCard*> cards =
            view.resultList()->phraseCards() + view.resultList()->wordCards();
        for (WordCard* card : cards) {
            if (card->word().original == original) {
                // Scrolls the card into view so that mouse clicks on it land.
                view.scrollArea()->ensureWidgetVisible(card);
                return card;
            }
        }
        return nullptr;
    }
};

} // namespace

Q_DECLARE_METATYPE(TranslatePageViewState)

class TestTranslatePageView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(u"zh"_s));
        // The temporary directory lives as long as the test object; the screenshot is written into
        // it once for all tests.
        QVERIFY(_files.isValid());
        _screenshot = _files.filePath(u"screenshot-1.png"_s);
        // A distinctive 320 by 90 size lets tests confirm that the preview loaded this file.
        QImage image(320, 90, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(_screenshot));
    }

    void sectionsFollowTheState_data()
    {
        QTest::addColumn<TranslatePageViewState>("state");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("guide");

        // The booleans are, in order: preview, error box, result list, guide.
        QTest::newRow("start") << startState() << false << false << false << true;
        TranslatePageViewState busy = startState();
        busy.statusText = u"正在读取剪贴板..."_s;
        busy.statusTone = StatusTone::busy;
        QTest::newRow("busy") << busy << false << false << false << false;
        TranslatePageViewState empty = startState();
        empty.statusText = u"剪贴板为空或不是文本"_s;
        // The tone is left at its default, so a failed press returns to the start layout with the
        // guide.
        QTest::newRow("idle after a failed press") << empty << false << false << false << true;
        QTest::newRow("clipboard result")
            << withResult({entry(u"take off"_s), entry(u"run"_s)}) << false << false << true
            << false;
        TranslatePageViewState screenshot = withResult({entry(u"run"_s)});
        screenshot.capturedImagePath = _screenshot;
        // A result with a captured image shows both the preview and the list.
        QTest::newRow("screenshot result") << screenshot << true << false << true << false;
        TranslatePageViewState captured = startState();
        captured.statusText = u"截图成功！正在翻译..."_s;
        captured.statusTone = StatusTone::busy;
        captured.capturedImagePath = _screenshot;
        QTest::newRow("captured, translating") << captured << true << false << false << false;
        // Code 200 with no words shows the error box instead of an empty list.
        QTest::newRow("code 200 without words") << withResult({}) << false << true << false << false;
        // A 500 shows the error box even when words came with it.
        QTest::newRow("code 500") << withResult({entry(u"run"_s)}, 500, u"服务繁忙"_s) << false
                                  << true << false << false;
    }

    void sectionsFollowTheState()
    {
        QFETCH(TranslatePageViewState, state);
        QFETCH(bool, preview);
        QFETCH(bool, errorBox);
        QFETCH(bool, list);
        QFETCH(bool, guide);
        Page page;
        page.view.setState(state);
        QVERIFY(page.shows(page.view.statusPanel()));
        QCOMPARE(page.shows(page.view.screenshotPreview()->widget()), preview);
        QCOMPARE(page.shows(page.view.errorBox()), errorBox);
        QCOMPARE(page.shows(page.view.resultList()->widget()), list);
        QCOMPARE(page.shows(page.view.guideSection()->widget()), guide);
        // The preview must hold the image loaded from the file at its real size.
        if (preview)
            QCOMPARE(page.view.screenshotPreview()->image().size(), QSize(320, 90));
    }

    void errorBoxShowsTheMessage_data()
    {
        QTest::addColumn<TranslatePageViewState>("state");
        QTest::newRow("no words") << withResult({}, 200, u"未识别到文字"_s);
        QTest::newRow("server failure") << withResult({entry(u"run"_s)}, 500, u"未识别到文字"_s);
    }

    void errorBoxShowsTheMessage()
    {
        QFETCH(TranslatePageViewState, state);
        Page page;
        page.view.setState(state);
        // Both cases show the message with the same prefix, and neither builds any card.
        QCOMPARE(page.view.errorBox()->text(), u"错误: 未识别到文字"_s);
        QVERIFY(page.view.resultList()->phraseCards().isEmpty());
        QVERIFY(page.view.resultList()->wordCards().isEmpty());
    }

    void emptyStatusReadsReady_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Chinese") << u"zh"_s << u"等待指令"_s << u"按下 Ctrl + Alt + Shift + M 开始"_s;
        QTest::newRow("English") << u"en"_s << u"Ready"_s << u"Press Ctrl + Alt + Shift + M to start"_s;
    }

    void emptyStatusReadsReady()
    {
        QFETCH(QString, language);
        QFETCH(QString, ready);
        QFETCH(QString, hint);
        // The view takes its ready texts from the locale in effect when it is built; the default
        // is restored right after, so other tests are not affected.
        QLocale::setDefault(QLocale(language));
        Page page;
        QLocale::setDefault(QLocale(u"zh"_s));
        page.view.setState(startState());
        QCOMPARE(page.view.statusPanel()->statusText(), ready);
        QCOMPARE(page.view.statusPanel()->startHint()->text(), hint);

        TranslatePageViewState done = startState();
        done.statusText = u"Translation complete"_s;
        // A non-empty status replaces the ready text as given.
        page.view.setState(done);
        QCOMPARE(page.view.statusPanel()->statusText(), u"Translation complete"_s);
    }

    void startHintHidesOnlyWhileAnImageIsCaptured()
    {
        Page page;
        QLabel* hint = page.view.statusPanel()->startHint();
        page.view.setState(startState());
        QVERIFY(page.shows(hint));

        TranslatePageViewState clipboard = withResult({entry(u"run"_s)});
        page.view.setState(clipboard);
        QVERIFY(page.shows(hint));

        // The same result with a captured image path hides the hint.
        TranslatePageViewState screenshot = clipboard;
        screenshot.capturedImagePath = _screenshot;
        page.view.setState(screenshot);
        QVERIFY(!page.shows(hint));

        // A capture without a file still hides the hint but has nothing to preview.
        screenshot.capturedImagePath = QString();
        page.view.setState(screenshot);
        QVERIFY(!page.shows(hint));
        QVERIFY(!page.shows(page.view.screenshotPreview()->widget()));

        page.view.setState(clipboard);
        QVERIFY(page.shows(hint));
    }

    void groupsPhrasesBeforeWords()
    {
        Page page;
        // "take off" has a space and becomes a phrase. "give up" is flagged as no phrase and stays
        // a word. "go" is flagged as a phrase. In the cn market the Chinese run stays a word.
        TranslatePageViewState state = withResult({
            entry(u"take off"_s),
            entry(u"run"_s),
            entry(u"give up"_s, false),
            entry(u"go"_s, true),
            entry(u"人工智能"_s),
        });
        // Words added by splitting follow the result's own words in the word list.
        state.addedWords = {entry(u"take"_s), entry(u"off"_s)};
        page.view.setState(state);
        ResultList* list = page.view.resultList();
        QCOMPARE(originals(list->phraseCards()), QStringList({u"take off"_s, u"go"_s}));
        QCOMPARE(originals(list->wordCards()),
                 QStringList({u"run"_s, u"give up"_s, u"人工智能"_s, u"take"_s, u"off"_s}));
        // Only phrases can be split; a word flagged as no phrase never can, spaces or not.
        for (const WordCard* card : list->phraseCards())
            QVERIFY(card->splitButton());
        for (const WordCard* card : list->wordCards())
            QVERIFY2(!card->splitButton(), qPrintable(card->word().original));

        // In the US market a run of Chinese characters is a phrase.
        state.market = AppMarket::us;
        page.view.setState(state);
        QCOMPARE(originals(list->phraseCards()),
                 QStringList({u"take off"_s, u"go"_s, u"人工智能"_s}));
    }

    // A long result shows its first cards at once and the rest shortly after; a newer result
    // that arrives meanwhile replaces what was still to come.
    void longResultBuildsItsCardsInTurns()
    {
        Page page;
        // Builds count entries named stem0 up to stem(count - 1).
        const auto words = [](const QString& stem, int count) {
            QList<WordViewModel> list;
            for (int i = 0; i < count; ++i)
                list.append(entry(stem + QString::number(i)));
            return list;
        };
        const auto stems = [](const QString& stem, int count) {
            QStringList list;
            for (int i = 0; i < count; ++i)
                list.append(stem + QString::number(i));
            return list;
        };
        ResultList* list = page.view.resultList();

        page.view.setState(withResult(words(u"first"_s, 40)));
        // Forty words: some cards are built at once and the rest are still pending.
        QVERIFY(list->hasCardsToBuild());
        QVERIFY(!list->wordCards().isEmpty());
        QCOMPARE_LT(list->wordCards().size(), 40);

        // The second result arrives before the first is finished. Once building ends, only its 30
        // cards remain, in order.
        page.view.setState(withResult(words(u"second"_s, 30)));
        QTRY_VERIFY(!list->hasCardsToBuild());
        QCOMPARE(originals(list->wordCards()), stems(u"second"_s, 30));
    }

    void splitButtonShowsItsState_data()
    {
        QTest::addColumn<QStringList>("beingSplit");
        QTest::addColumn<QStringList>("alreadySplit");
        QTest::addColumn<SplitState>("splitState");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("enabled");
        // Each row gives the phrases being split, the phrases already split, and then the expected
        // state, tooltip and enabled flag.
        QTest::newRow("ready") << QStringList() << QStringList() << SplitState::ready
                               << u"拆分词组并翻译每个单词"_s << true;
        QTest::newRow("being split") << QStringList({u"take off"_s}) << QStringList()
                                     << SplitState::splitting << u"拆分词组并翻译每个单词"_s
                                     << false;
        QTest::newRow("already split") << QStringList() << QStringList({u"take off"_s})
                                       << SplitState::split << u"已拆分"_s << true;
        // Being split takes precedence when a phrase is also listed as already split.
        QTest::newRow("split again") << QStringList({u"take off"_s})
                                     << QStringList({u"take off"_s}) << SplitState::splitting
                                     << u"拆分词组并翻译每个单词"_s << false;
    }

    void splitButtonShowsItsState()
    {
        QFETCH(QStringList, beingSplit);
        QFETCH(QStringList, alreadySplit);
        QFETCH(SplitState, splitState);
        QFETCH(QString, toolTip);
        QFETCH(bool, enabled);
        Page page;
        TranslatePageViewState state = withResult({entry(u"take off"_s)});
        state.phrasesBeingSplit = QSet<QString>(beingSplit.begin(), beingSplit.end());
        state.phrasesAlreadySplit = QSet<QString>(alreadySplit.begin(), alreadySplit.end());
        page.view.setState(state);
        SplitButton* button = page.cardFor(u"take off"_s)->splitButton();
        QCOMPARE(button->splitState(), splitState);
        QCOMPARE(button->toolTip(), toolTip);
        QCOMPARE(button->isEnabled(), enabled);
        // The spinner shows only while splitting.
        QCOMPARE(page.shows(button->spinner()), splitState == SplitState::splitting);

        QSignalSpy splits(&page.view, &TranslatePageView::splitRequested);
        QTest::mouseClick(button, Qt::LeftButton);
        // Clicking a disabled button emits no split request.
        QCOMPARE(splits.count(), enabled ? 1 : 0);
    }

    void cardsSurviveChangesThatDoNotTouchThem()
    {
        Page page;
        TranslatePageViewState state = withResult({entry(u"take off"_s), entry(u"run"_s)});
        page.view.setState(state);
        // QPointer turns null if the card is deleted, which the last check relies on.
        const QPointer<WordCard> phrase = page.cardFor(u"take off"_s);
        const QPointer<WordCard> word = page.cardFor(u"run"_s);
        QVERIFY(phrase && word);

        // Status text, sign-in and split state change, but the same card objects must stay.
        state.statusText = u"正在翻译..."_s;
        state.signedIn = true;
        state.phrasesBeingSplit = {u"take off"_s};
        page.view.setState(state);
        QCOMPARE(page.cardFor(u"take off"_s), phrase.data());
        QCOMPARE(phrase->splitButton()->splitState(), SplitState::splitting);

        // Words that splitting adds only add cards.
        state.phrasesBeingSplit.clear();
        state.phrasesAlreadySplit = {u"take off"_s};
        state.addedWords = {entry(u"take"_s), entry(u"off"_s)};
        page.view.setState(state);
        // The "run" card is kept; the added words only append new cards after it.
        QCOMPARE(page.cardFor(u"run"_s), word.data());
        QCOMPARE(originals(page.view.resultList()->wordCards()),
                 QStringList({u"run"_s, u"take"_s, u"off"_s}));
        QCOMPARE(phrase->splitButton()->splitState(), SplitState::split);

        // A new phonetic scheme renames the scheme on the cards it has.
        state.phoneticScheme = u"pinyin"_s;
        page.view.setState(state);
        QCOMPARE(page.cardFor(u"run"_s), word.data());
        // The phonetic line joins the phonetic text and the scheme's name, e.g. "/x/" and pinyin
        // give "/x/  ·  拼音" in the zh locale.
        QCOMPARE(word->findChild<PhoneticText*>()->text(), u"/x/  ·  拼音"_s);

        // A new press clears the result: its cards go.
        page.view.setState(startState());
        // Both pointers are null, so the old cards were deleted.
        QVERIFY(!phrase && !word);
    }

    void tappingACardSpeaksItsOriginal()
    {
        Page page;
        const WordViewModel takeOff = entry(u"take off"_s);
        page.view.setState(withResult({takeOff}));
        // Waits for the window to be exposed so that clicks reach its widgets.
        QVERIFY(QTest::qWaitForWindowExposed(&page.view));
        WordCard* card = page.cardFor(u"take off"_s);
        QSignalSpy speaks(&page.view, &TranslatePageView::speakRequested);
        QSignalSpy saves(&page.view, &TranslatePageView::saveRequested);

        auto* translation = card->findChild<QLabel*>(u"translationText"_s);
        // A click on the translation label counts as a tap on the card.
        QTest::mouseClick(translation, Qt::LeftButton);
        QCOMPARE(speaks.count(), 1);
        QCOMPARE(speaks.first().first().toString(), u"take off"_s);

        // The card's buttons do their own thing and do not speak.
        QTest::mouseClick(card->saveButton(), Qt::LeftButton);
        QCOMPARE(saves.count(), 1);
        // The save signal carries the whole view model, not just the original.
        QCOMPARE(saves.first().first().value<WordViewModel>(), takeOff);
        QCOMPARE(speaks.count(), 1);
        QCOMPARE(card->saveButton()->toolTip(), u"加入生词本"_s);
    }

    void creditBadgeOnlyWhenSignedInOnTheTranslateTab_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("shown");
        // Tab 0 is the translate tab and tab 1 the learn tab.
        QTest::newRow("signed out") << false << 0 << false;
        QTest::newRow("signed in, translate tab") << true << 0 << true;
        QTest::newRow("signed in, learn tab") << true << 1 << false;
    }

    void creditBadgeOnlyWhenSignedInOnTheTranslateTab()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, tab);
        QFETCH(bool, shown);
        Page page;
        TranslatePageViewState state = startState();
        state.signedIn = signedIn;
        state.selectedTabIndex = tab;
        state.creditBalanceText = u"42"_s;
        state.planName = u"免费版"_s;
        page.view.setState(state);
        CreditBadge* badge = page.view.creditBadge();
        QCOMPARE(page.shows(badge), shown);
        if (!shown)
            return;
        QCOMPARE(badge->balanceText(), u"42"_s);
        QCOMPARE(badge->planName(), u"免费版"_s);
        // The badge must lie entirely inside the view.
        QVERIFY(page.view.rect().contains(badge->geometry()));
        QSignalSpy profile(&page.view, &TranslatePageView::profileRequested);
        QTest::mouseClick(badge, Qt::LeftButton);
        QCOMPARE(profile.count(), 1);
    }

    void hourglassTurnsOnlyWhileBusy()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.view));
        SpinningHourglass* hourglass = page.view.statusPanel()->hourglass();
        // Before any busy state the spin animation has not started.
        QCOMPARE(hourglass->spin().state(), QAbstractAnimation::Stopped);

        TranslatePageViewState busy = startState();
        busy.statusTone = StatusTone::busy;
        page.view.setState(busy);
        QVERIFY(page.shows(hourglass));
        QCOMPARE(hourglass->spin().state(), QAbstractAnimation::Running);
        // A loop count of -1 makes the animation repeat until it is stopped.
        QCOMPARE(hourglass->spin().loopCount(), -1);
        hourglass->spin().setCurrentTime(500);
        // 90° at 500 ms and 270° at 1500 ms mean 0.18° per ms, one full turn every 2000 ms.
        QCOMPARE(hourglass->angle(), 90.0);
        hourglass->spin().setCurrentTime(1500);
        QCOMPARE(hourglass->angle(), 270.0);

        TranslatePageViewState done = busy;
        done.statusTone = StatusTone::done;
        page.view.setState(done);
        // The done tone hides the hourglass and stops its spin.
        QVERIFY(!page.shows(hourglass));
        QCOMPARE(hourglass->spin().state(), QAbstractAnimation::Stopped);
    }

    void guideCardsFollowTheMarket()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.view));
        page.view.setState(startState());
        QWidget* guide = page.view.guideSection()->widget();
        QStringList chips;
        for (const QuelmTag* chip : guide->findChildren<QuelmTag*>(u"hotKeyChip"_s))
            chips.append(chip->text());
        // The chips follow the state's labels in order: screenshot, then clipboard.
        QCOMPARE(chips, QStringList({screenshotKey, clipboardKey}));

        auto* learning = guide->findChild<QuelmCard*>(u"learningGuideCard"_s);
        QVERIFY(learning && learning->isTappable());
        QSignalSpy learn(&page.view, &TranslatePageView::learnRequested);
        page.view.scrollArea()->ensureWidgetVisible(learning);
        // Clicks the card's centre so the click hits the card itself rather than a child.
        QTest::mouseClick(learning, Qt::LeftButton, {}, learning->rect().center());
        QCOMPARE(learn.count(), 1);

        TranslatePageViewState us = startState();
        us.market = AppMarket::us;
        page.view.setState(us);
        // In the US market the learning card is absent and no guide card reacts to taps.
        QVERIFY(!guide->findChild<QuelmCard*>(u"learningGuideCard"_s));
        for (const QuelmCard* card : guide->findChildren<QuelmCard*>())
            QVERIFY(!card->isTappable());
    }

    void drawerClosesBeforeItReports()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.view));
        TranslateDrawer* drawer = page.view.drawer();
        QTest::mouseClick(page.view.menuButton(), Qt::LeftButton);
        QVERIFY(drawer->isOpen());
        // Jumps the slide to its end so the drawer is fully open before its items are checked.
        drawer->slide().setCurrentTime(TranslateDrawer::slideMs);
        // Signed out, the drawer offers email sign-in and no account entry.
        QVERIFY(page.shows(drawer->item(DrawerEntry::emailSignIn)));
        QVERIFY(!page.shows(drawer->item(DrawerEntry::account)));

        QList<bool> openWhenReported;
        QList<DrawerEntry> entries;
        connect(&page.view, &TranslatePageView::drawerEntryChosen, this,
                [&](DrawerEntry entry) {
                    entries.append(entry);
                    openWhenReported.append(drawer->isOpen());
                });
        QTest::mouseClick(drawer->item(DrawerEntry::history), Qt::LeftButton);
        QCOMPARE(entries, QList<DrawerEntry>({DrawerEntry::history}));
        // The drawer is already closed when the chosen entry is reported.
        QCOMPARE(openWhenReported, QList<bool>({false}));
        // Rewinding the slide to 0 lets the drawer finish closing and hide.
        drawer->slide().setCurrentTime(0);
        QTRY_VERIFY(!drawer->isVisible());

        TranslatePageViewState signedIn = startState();
        signedIn.signedIn = true;
        page.view.setState(signedIn);
        drawer->open();
        QVERIFY(page.shows(drawer->item(DrawerEntry::account)));
        QVERIFY(!page.shows(drawer->item(DrawerEntry::emailSignIn)));
        // A click on the scrim closes it without choosing anything.
        QTest::mouseClick(drawer, Qt::LeftButton, {}, QPoint(drawer->width() - 5, 400));
        QVERIFY(!drawer->isOpen());
        // Only the earlier history choice is recorded.
        QCOMPARE(entries.size(), 1);
    }

    // Ctrl+M opens the drawer with the keyboard on its first entry; Tab goes round the entries
    // only, Escape closes it and gives the focus back.
    void drawerWorksFromTheKeyboard()
    {
        Page page;
        // Keyboard input needs the window to be active.
        page.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.view));
        TranslateDrawer* drawer = page.view.drawer();
        // The menu button's tooltip must name the shortcut in native text.
        QVERIFY(page.view.menuButton()->toolTip().contains(
            QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText)));
        page.view.menuButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page.view.menuButton(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(drawer->isOpen());
        drawer->slide().setCurrentTime(TranslateDrawer::slideMs);
        // Focus lands on the first entry, which is email sign-in while signed out.
        QCOMPARE(QApplication::focusWidget(), drawer->item(DrawerEntry::emailSignIn));

        QList<QWidget*> visited;
        // Twelve Tab presses: every widget that gets focus must be inside the drawer, and the
        // about entry must be among them.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        for (QWidget* widget : std::as_const(visited))
            QVERIFY2(drawer->isAncestorOf(widget), widget->metaObject()->className());
        QVERIFY(visited.contains(drawer->item(DrawerEntry::about)));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!drawer->isOpen());
        // Escape returns focus to the menu button that opened the drawer.
        QCOMPARE(QApplication::focusWidget(), page.view.menuButton());
    }

    void appIconAsksForAbout()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.view));
        QSignalSpy about(&page.view, &TranslatePageView::aboutRequested);
        // The app icon button has a fixed 36 by 36 size.
        QCOMPARE(page.view.appIconButton()->size(), QSize(36, 36));
        QTest::mouseClick(page.view.appIconButton(), Qt::LeftButton);
        QCOMPARE(about.count(), 1);
    }

private:
    // Holds the screenshot file that the image-related tests point their states at.
    QTemporaryDir _files;
    QString _screenshot;
};

QTEST_MAIN(TestTranslatePageView)
#include "tst_translate_page_view.moc"
