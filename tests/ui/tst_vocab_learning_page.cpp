/*
 * Tests VocabLearningPage for topic 7 against the ScriptedAppContext's test server. The Fixture
 * answers the word list and every mark-learned POST for ids 1 to 30, sets or clears the stored
 * resume word, then pushes the page and waits for loading to end. Reopening reuses the same
 * context and preferences. The cases drive flashcard and quiz modes through key events or page
 * calls. They check position, the mark requests per word, played sounds, speech, snack-bar text
 * and the charge dialog for generating words.
 */
#include "fake_audio_engine.h"
#include "fake_clipboard_text.h"
#include "fake_text_to_speech.h"
#include "json_literal.h"
#include "navigation/navigator.h"
#include "pages/learning/vocab/flashcard_view.h"
#include "pages/learning/vocab/quiz_option_button.h"
#include "pages/learning/vocab/quiz_view.h"
#include "pages/learning/vocab/vocab_learning_page.h"
#include "pages/learning/vocab/vocab_learning_view.h"
#include "scripted_app_context.h"
#include "widgets/confirm_charge_dialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString wordsPath = QStringLiteral("/api/learning/topics/7/words/");
const QString resumeKey = QStringLiteral("vocab_resume_local_7");

// Word ids run from firstId to firstId+count-1, so wordsJson(5, 10) gives ids 10 to 14. A comma
// goes before every entry but the first, and count 0 gives an empty list.
QByteArray wordsJson(int count, int firstId = 1, bool learned = false)
{
    QByteArray list;
    for (int i = 0; i < count; ++i) {
        const int id = firstId + i;
        list += (i ? "," : "") + QStringLiteral(R"({"id":%1,"word":"word%1","translation":"译%1","phonetic":"/w%1/","pos":"n.","example":"An example %1.","learned":%2})")
                                     .arg(id)
                                     .arg(learned ? "true" : "false")
                                     .toUtf8();
    }
    return R"({"code":200,"data":{"words":[)" + list + "]}}";
}

QString markPath(int id)
{
    return QStringLiteral("/api/learning/words/%1/mark-learned").arg(id);
}

LearningTopic topic()
{
    LearningTopic topic;
    topic.id = 7;
    topic.name = QStringLiteral("早餐");
    topic.icon = QStringLiteral("🍳");
    return topic;
}

struct Fixture {
    explicit Fixture(const QByteArray& words, std::optional<QVariant> resumed = std::nullopt)
    {
        app.server.answer("GET", wordsPath, TestHttpServer::json(words));
        // Every mark request succeeds by default. A test that needs other replies calls
        // answerMarking again, and those answers are then used.
        answerMarking(TestHttpServer::json(R"({"code":200})"));
        // The preferences file can outlive one test's home in the settings cache.
        if (resumed)
            app.context.preferences().setValue(resumeKey, *resumed);
        else
            app.context.preferences().remove(resumeKey);
        open();
    }

    void answerMarking(const TestHttpServer::Answer& answer)
    {
        // Ids 1 to 30 cover every list used here, the largest being 25 words from id 1 and ids 3
        // to 12.
        for (int id = 1; id <= 30; ++id)
            app.server.answer("POST", markPath(id), answer);
    }

    void open()
    {
        page = new VocabLearningPage(app.context, topic());
        result = app.push(page);
        // Loading is asynchronous, so the page is polled until the word list has arrived.
        QTRY_VERIFY(!page->isLoading());
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(page, Qt::Key(key), modifiers); }
    FlashcardView& cards() const { return page->view().flashcards(); }
    QuizView& quiz() const { return page->view().quiz(); }
    auto& speech() { return static_cast<FakeTextToSpeech&>(app.context.speech()); }
    auto& audio() { return static_cast<FakeAudioEngine&>(app.context.audio()); }
    int markRequests(int id) const { return int(app.server.requests("POST", markPath(id)).size()); }
    // The index of the option showing the question word.
    int rightOption()
    {
        const QList<TopicWord>& options = page->currentQuizOptions();
        for (int i = 0; i < options.size(); ++i) {
            // The current question is the deck entry at the page position, so the loop returns the
            // option with that word's id. It returns -1 when none matches, for example when there
            // are no options.
            if (options[i].id == page->quizDeck()[page->position()].id)
                return i;
        }
        return -1;
    }

    ScriptedAppContext app;
    QPointer<VocabLearningPage> page;
    ScriptedAppContext::PageResult result;
};

} // namespace

class TestVocabLearningPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("zh"))); }

    // Every flashcard binding through real key events, with the card, the cue and the store.
    void flashcardsFromTheKeyboard()
    {
        Fixture f(wordsJson(5));
        // Left on the first card keeps the position at 0. Two Right presses reach index 2, shown
        // as "3 / 5".
        QCOMPARE(f.cards().positionText(), QStringLiteral("1 / 5"));
        f.press(Qt::Key_Left);
        QCOMPARE(f.page->position(), 0);
        f.press(Qt::Key_Right);
        f.press(Qt::Key_Right);
        QCOMPARE(f.cards().positionText(), QStringLiteral("3 / 5"));
        QVERIFY2(f.cards().isFading(), "a move cross-fades the card");
        // The store keeps the word id, not the index: index 2 holds word id 3.
        QCOMPARE(f.app.context.preferences().value(resumeKey).toLongLong(), 3);
        // Each of the two moves plays the card-switch sound.
        QTRY_COMPARE(f.audio().played.size(), 2);
        QCOMPARE(f.audio().played[0].name, QStringLiteral("quelm_card_switch.wav"));

        f.press(Qt::Key_Space);
        QVERIFY(f.cards().isShowingBack());
        // Moving away from a flipped card shows the next card's front.
        f.press(Qt::Key_Left);
        QVERIFY(!f.cards().isShowingBack());
        QCOMPARE(f.page->position(), 1);

        // Ctrl+S must not trigger speech; only a plain S speaks the current word, here word2, at
        // rate 0.45.
        f.press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.speech().spoken.isEmpty());
        f.press(Qt::Key_S);
        QCOMPARE(f.speech().spoken, QStringList{QStringLiteral("word2")});
        QCOMPARE(f.speech().rate, std::optional<double>(0.45));

        // Return marks the current word (id 2) with exactly one POST, sets it learned locally and
        // moves on to index 2.
        f.press(Qt::Key_Return);
        QTRY_COMPARE(f.page->position(), 2);
        QCOMPARE(f.markRequests(2), 1);
        QVERIFY(f.page->words()[1].learned);
        f.press(Qt::Key_Left);
        QCOMPARE(f.cards().learnedText(), QStringLiteral("已学会"));
    }

    void resumesAtTheNotedWord_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("position");
        // Stored id 4 is at index 3. An id not in the list, or a value that is not an integer,
        // starts at the first word.
        QTest::newRow("known word") << QVariant(4) << 3;
        QTest::newRow("word gone") << QVariant(99) << 0;
        QTest::newRow("not an integer") << QVariant(QStringLiteral("4x")) << 0;
    }

    void resumesAtTheNotedWord()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, position);
        Fixture f(wordsJson(5), stored);
        QCOMPARE(f.page->position(), position);
    }

    // The word noted last comes back after new words went in before it; the mode switch finds it too.
    void reopeningFindsTheWordAfterTheListGrew()
    {
        // Ids 10 to 14. Two moves reach id 12, which is stored when the page closes.
        Fixture f(wordsJson(5, 10));
        f.press(Qt::Key_Right);
        f.press(Qt::Key_Right);
        f.app.window.navigator().close(f.page);
        QTRY_VERIFY(!f.page);
        QCOMPARE(f.app.context.preferences().value(resumeKey).toLongLong(), 12);

        // The reloaded list holds ids 3 to 12, so id 12 moves to index 9, and the page must find
        // it by id, not by old index.
        f.app.server.answer("GET", wordsPath, TestHttpServer::json(wordsJson(10, 3)));
        f.open();
        QCOMPARE(f.page->words()[f.page->position()].id, 12);
        // Entering the quiz starts at question 0. Switching back to flashcards returns to word 12,
        // not to the quiz position.
        f.page->switchMode();
        QCOMPARE(f.page->position(), 0);
        f.page->switchMode();
        QCOMPARE(f.page->words()[f.page->position()].id, 12);
    }

    void quizWithFourWordsOffersAllFour()
    {
        Fixture f(wordsJson(4));
        f.page->switchMode();
        QCOMPARE(f.page->mode(), VocabLearningPage::Mode::quiz);
        QSet<qint64> ids;
        for (const TopicWord& option : f.page->currentQuizOptions())
            ids.insert(option.id);
        // With exactly four words, the four options are all four words.
        QCOMPARE(ids, (QSet<qint64>{1, 2, 3, 4}));
        // The quiz question shows the translation of the deck's first word.
        QCOMPARE(f.quiz().questionText(), f.page->quizDeck()[0].translation);
    }

    // A right answer marks the word, shows the verdict, answers only once and moves on.
    void rightAnswerByKeyAnswersOnce()
    {
        Fixture f(wordsJson(6));
        f.page->switchMode();
        const int right = f.rightOption();
        const qint64 questionId = f.page->quizDeck()[0].id;
        f.press(Qt::Key_1 + right);
        // The second press chooses a different option, (right + 1) % 4. It must be ignored once
        // the question is answered, so the verdict stays right.
        f.press(Qt::Key_1 + (right + 1) % 4);
        QCOMPARE(f.quiz().bannerText(), QStringLiteral("答对了"));
        QCOMPARE(f.quiz().option(right)->look(), VocabViewState::OptionLook::right);
        QCOMPARE(f.quiz().option(right)->colourChange().state(), QAbstractAnimation::Running);
        // Polled because the mark request and the move to the next question happen after the
        // answer.
        QTRY_COMPARE(f.markRequests(int(questionId)), 1);
        QTRY_COMPARE(f.page->position(), 1);
        // The banner clears when the next question appears.
        QCOMPARE(f.quiz().bannerText(), QString());
        QTRY_COMPARE(f.audio().played.size(), 1);
        QCOMPARE(f.audio().played[0].name, QStringLiteral("quelm_quiz_correct.wav"));
    }

    void wrongAnswerByLetterShowsTheWord()
    {
        Fixture f(wordsJson(6));
        f.page->switchMode();
        const int wrong = (f.rightOption() + 1) % 4;
        // Letter keys choose by index, with A as option 0.
        f.press(Qt::Key_A + wrong);
        const TopicWord question = f.page->quizDeck()[0];
        QCOMPARE(f.quiz().bannerText(), QStringLiteral("答错了，正确答案是 ") + question.word);
        QCOMPARE(f.quiz().option(wrong)->look(), VocabViewState::OptionLook::chosenWrong);
        // The pause after a wrong answer is longer, so the wait is raised to 3 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(f.page->position(), 1, 3000);
        // A wrong answer never marks the word.
        QCOMPARE(f.markRequests(int(question.id)), 0);
    }

    // Leaving the quiz while the marking reply or the pause is pending: nothing of that answer happens.
    void lateReplyAfterModeChangeDoesNothing()
    {
        Fixture f(wordsJson(6));
        // Mark replies now come 300 ms late. The mode switch happens before the reply and the
        // pause, and the 1.5 s wait outlasts both. The position must not move and no word may turn
        // learned.
        f.answerMarking(TestHttpServer::json(R"({"code":200})").delayedBy(300ms));
        f.page->switchMode();
        f.page->selectQuizOption(f.rightOption());
        f.page->switchMode();
        QCOMPARE(f.page->mode(), VocabLearningPage::Mode::flashcard);
        const qsizetype position = f.page->position();
        QTest::qWait(1500);
        QCOMPARE(f.page->position(), position);
        QVERIFY(f.page);
        for (const TopicWord& word : f.page->words())
            QVERIFY(!word.learned);
    }

    void lastFlashcardClosesThePage()
    {
        // Both words are already learned and the resume id 2 opens the last card. Enter there
        // shows the completion snack, sends no mark because the word is learned, and then closes
        // the page.
        Fixture f(wordsJson(2, 1, true), QVariant(2));
        f.press(Qt::Key_Enter);
        QCOMPARE(f.app.snackBarText(), QStringLiteral("🎉 恭喜！本组闪卡全部完成！"));
        QCOMPARE(f.markRequests(2), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!f.page, 3000);
    }

    void moreWordsMergeAndReport_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("snack");
        // The server reports 3 generated and returns 8 words, so the snack says 3 new of 8. An
        // empty data object means nothing new, with 5 words remaining.
        QTest::newRow("new words") << QByteArray(R"({"code":200,"data":{"generated":3}})") << 8
                                   << QStringLiteral("新增了 3 个词，现在共 8 个");
        QTest::newRow("nothing new") << QByteArray(R"({"code":200,"data":{}})") << 5
                                     << QStringLiteral("这次没有新词，费用已退回");
    }

    void moreWordsMergeAndReport()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, total);
        QFETCH(QString, snack);
        Fixture f(wordsJson(5));
        f.page->switchMode();
        const QList<TopicWord> deck = f.page->quizDeck();
        f.app.server.answer("POST", QStringLiteral("/api/learning/topics/7/generate-words"), TestHttpServer::json(reply));
        f.app.server.answer("GET", wordsPath, TestHttpServer::json(wordsJson(total)));
        // The quiz's more-words button is found by its object name.
        f.page->findChild<QuizView*>()->findChild<QPushButton*>(QStringLiteral("moreWordsButton"))->click();
        ConfirmChargeDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = f.app.window.findChild<ConfirmChargeDialog*>()));
        // The charge dialog offers 25 words, and accepting it sends word_count 25 in the POST
        // body.
        QCOMPARE(dialog->title(), QStringLiteral("再来 25 个词"));
        dialog->accept();
        QTRY_COMPARE(f.app.snackBarText(), snack);
        QCOMPARE(f.page->words().size(), total);
        // The first five deck entries keep their order, so the merged words only extend the deck.
        QCOMPARE(f.page->quizDeck().mid(0, 5), deck);
        const QByteArray body = f.app.server.requests("POST", QStringLiteral("/api/learning/topics/7/generate-words"))[0].body;
        QCOMPARE(Json::parse(body.toStdString())["word_count"].get<int>(), 25);
    }

    // Empty fields and a 2 000-character example show without trouble.
    void oddWordsStillShow()
    {
        const QByteArray longExample(2000, 'x');
        // Word 1 has only an id, and word 2 has a 2000-character example. Flipping, moving and
        // switching mode must still work.
        Fixture f(R"({"code":200,"data":{"words":[{"id":1},{"id":2,"word":"w","example":")" + longExample + R"("}]}})");
        f.press(Qt::Key_Space);
        f.press(Qt::Key_Right);
        QCOMPARE(f.page->position(), 1);
        QVERIFY(!f.cards().isShowingBack());
        f.page->switchMode();
        // Two words are too few for quiz options, so the option list stays empty.
        QVERIFY(f.page->currentQuizOptions().isEmpty());
    }

    void emptyTopicOffersGeneration()
    {
        // An empty topic opens the generation charge dialog by itself. After accepting, the list
        // reloads to 25 words and the view body turns to flashcards.
        Fixture f(wordsJson(0));
        ConfirmChargeDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = f.app.window.findChild<ConfirmChargeDialog*>()));
        QCOMPARE(dialog->title(), QStringLiteral("生成词表"));
        f.app.server.answer("POST", QStringLiteral("/api/learning/topics/7/generate-words"),
                            TestHttpServer::json(R"({"code":200,"data":{"generated":25}})"));
        f.app.server.answer("GET", wordsPath, TestHttpServer::json(wordsJson(25)));
        dialog->accept();
        QTRY_COMPARE(f.page->words().size(), 25);
        QTRY_COMPARE(f.page->view().state().body, VocabViewState::Body::flashcard);
    }
};

QTEST_MAIN(TestVocabLearningPage)
#include "tst_vocab_learning_page.moc"
