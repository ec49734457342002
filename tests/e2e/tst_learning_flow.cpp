/*
 * Drives the whole learning flow in process against an AppSession with fake platform services,
 * under a Chinese default locale so the checks can compare Chinese labels. Each page is reached
 * through the session's top page or found on the window, and closed through the navigator. QTRY
 * macros poll until a page appears, a load ends or a server answer arrives. After each practice
 * page closes, the test waits until the topic detail screen is no longer refreshing, because the
 * progress shown there changes only after that refresh.
 */
#include "app/my_app.h"
#include "app_session.h"
#include "core/json.h"
#include "fake_platform_services.h"
#include "navigation/navigator.h"
#include "pages/dictionary/dictionary_page.h"
#include "pages/learning/practice/comprehension_view.h"
#include "pages/learning/practice/listening_page.h"
#include "pages/learning/practice/quiz_answer_sheet.h"
#include "pages/learning/practice/quiz_option_tile.h"
#include "pages/learning/practice/quiz_question_card.h"
#include "pages/learning/practice/reading_page.h"
#include "pages/learning/topics/create_topic_page.h"
#include "pages/learning/topics/delete_topic_dialog.h"
#include "pages/learning/topics/learning_home_page.h"
#include "pages/learning/topics/topic_card.h"
#include "pages/learning/topics/topic_detail_screen.h"
#include "pages/learning/topics/topic_header_card.h"
#include "pages/learning/topics/learning_mode_card.h"
#include "pages/learning/topics/topic_more_button.h"
#include "pages/learning/vocab/flashcard_view.h"
#include "pages/learning/writing/essay_editor.h"
#include "pages/learning/writing/writing_page.h"
#include "pages/learning/writing/writing_view.h"
#include "pages/learning/vocab/quiz_view.h"
#include "pages/learning/vocab/vocab_learning_page.h"
#include "pages/learning/vocab/vocab_learning_view.h"
#include "theme/quelm_button.h"
#include "theme/quelm_primary_button.h"
#include "shell/main_shell.h"
#include "theme/quelm_navigation_bar.h"
#include "theme/quelm_snack_bar.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// True when any card the home view shows holds a topic with `id`; used to see the new topic appear
// and, at the end, disappear.
bool listsTopic(const LearningHomePage& home, qint64 id)
{
    const QList<TopicCard*>& cards = home.view().cards();
    return std::any_of(cards.begin(), cards.end(),
                       [&](const TopicCard* card) { return card->topic().id == id; });
}

// The message of the snack bar shown now, or an empty string when none is shown; it serves as the
// failure text so a reported error is visible.
QString snackBarText(QWidget& window)
{
    const QuelmSnackBar* bar = QuelmSnackBarHost::of(&window)->currentBar();
    return bar ? bar->message() : QString();
}

} // namespace

class TestLearningFlow : public QObject {
    Q_OBJECT

private slots:
    // Sets the locale for the whole test case, so texts such as the progress line and the quiz
    // banners come out in Chinese.
    void initTestCase() { QLocale::setDefault(QLocale(u"zh"_s)); }

    // One session for the whole flow: the learn tab with the preset topics, a new topic with
    // its generated words, its hub, flashcards and the quiz, the dictionary, and deleting the
    // topic again.
    void learnTabCreatesOpensAndDeletesATopic()
    {
        AppSession session(fakePlatformServices());
        QVERIFY(session.start());
        // The app root puts the market's home, the two-tab shell, in place of the bare page.
        MyApp app(*session.context);
        auto* shell = session.window.findChild<MainShell*>();
        QVERIFY(shell);
        QVERIFY2(!shell->learnPage(), "the learn tab is built on first opening");

        auto* tabs = shell->findChild<QuelmNavigationBar*>();
        // Three quarters of the bar's width, half its height, is the middle of the right half of a
        // two-tab bar: for a 400-pixel bar, x is 300.
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          QPoint(tabs->width() * 3 / 4, tabs->height() / 2));
        auto* home = qobject_cast<LearningHomePage*>(shell->learnPage());
        QVERIFY(home);
        // The "list" page shows once the topics have loaded.
        QTRY_COMPARE_WITH_TIMEOUT(home->view().shownPage(), u"list"_s, 10000);
        const QList<TopicCard*>& presets = home->view().cards();
        QVERIFY(std::any_of(presets.begin(), presets.end(),
                            [](const TopicCard* card) { return card->topic().isPreset; }));

        home->findChild<QAbstractButton*>(u"newTopicButton"_s)->click();
        CreateTopicPage* create = nullptr;
        // The assignment sits inside the macro, in double parentheses, so the pointer is kept once
        // the page is on top.
        QTRY_VERIFY((create = qobject_cast<CreateTopicPage*>(session.topPage())));
        QTest::keyClicks(create->nameField(), u"breakfast"_s);
        create->descriptionField()->setPlainText(u"早餐、咖啡和面包"_s);
        create->findChild<QAbstractButton*>(u"createButton"_s)->click();

        TopicDetailScreen* detail = nullptr;
        // Creating the topic includes its word list, so this wait is long.
        QTRY_VERIFY_WITH_TIMEOUT((detail = qobject_cast<TopicDetailScreen*>(session.topPage())),
                                 30000);
        // The topic's fields are read only after the refresh ends.
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isRefreshing(), 10000);
        const qint64 created = detail->topic().id;
        QVERIFY(listsTopic(*home, created));
        QCOMPARE(detail->topic().name, u"breakfast"_s);
        QCOMPARE(detail->topic().difficulty, u"B1"_s);
        // Difficulty and word count were not entered on the create page; they are checked on the
        // created topic.
        QCOMPARE(detail->topic().wordCount, 25);
        QCOMPARE(detail->header().progressText(), u"完成进度 0%"_s);

        // Three flashcards from the keyboard; the page opened again shows the third one.
        const auto openWords = [&] {
            emit detail->modeCard(LearningSkill::vocabulary)->tapped();
            VocabLearningPage* words = nullptr;
            // QTRY macros return from a void function when they fail, so each is wrapped in a
            // lambda called at once, inside this lambda that returns the page.
            [&] { QTRY_VERIFY_WITH_TIMEOUT((words = qobject_cast<VocabLearningPage*>(session.topPage())), 5000); }();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(words && !words->isLoading(), 10000); }();
            return words;
        };
        VocabLearningPage* words = openWords();
        QCOMPARE(words->words().size(), 25);
        // Return marks the first card learned and moves to position 1.
        QTest::keyClick(words, Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(words->position() == 1, qPrintable(snackBarText(session.window)), 5000);
        QTest::keyClick(words, Qt::Key_Space);
        // Space turns the card over without moving on.
        QVERIFY(words->view().flashcards().isShowingBack());
        // Right goes on to the third card, index 2, whose id is kept for after the reopening.
        QTest::keyClick(words, Qt::Key_Right);
        const qint64 third = words->words()[2].id;
        session.window.navigator().close(words);
        // Only the Return press counted as learned, so the progress reaches exactly 1.
        QTRY_COMPARE_WITH_TIMEOUT(detail->topic().userProgress->vocabLearned, 1, 10000);
        words = openWords();
        // The reopened page resumes at the saved position, on the third word.
        QCOMPARE(words->words()[words->position()].id, third);

        // The quiz: one right answer, then one wrong.
        words->switchMode();
        // Picks the option whose id matches the question when `right`, otherwise the first one
        // that does not, and presses the digit key for its place: the option at index 2 takes
        // Key_3. When no option fits, nothing is pressed.
        const auto answer = [&](bool right) {
            const QList<TopicWord>& options = words->currentQuizOptions();
            const qint64 question = words->quizDeck()[words->position()].id;
            for (int i = 0; i < options.size(); ++i) {
                if ((options[i].id == question) == right) {
                    QTest::keyClick(words, Qt::Key(Qt::Key_1 + i));
                    return;
                }
            }
        };
        answer(true);
        QCOMPARE(words->view().quiz().bannerText(), u"答对了"_s);
        // A right answer moves on to the next question.
        QTRY_COMPARE_WITH_TIMEOUT(words->position(), 1, 5000);
        answer(false);
        QVERIFY(words->view().quiz().bannerText().startsWith(u"答错了，正确答案是 "_s));
        // After showing the right answer a while, the quiz moves on.
        QTRY_COMPARE_WITH_TIMEOUT(words->position(), 2, 5000);
        session.window.navigator().close(words);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isRefreshing(), 10000);

        // A listening and a reading exercise, each answered in full (the first option, or a
        // line typed), submitted and marked by the server.
        for (const LearningSkill skill : {LearningSkill::listening, LearningSkill::reading}) {
            emit detail->modeCard(skill)->tapped();
            ComprehensionPage* practice = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((practice = qobject_cast<ComprehensionPage*>(session.topPage())), 5000);
            // Loading ends before the material arrives, so both are awaited.
            QTRY_VERIFY_WITH_TIMEOUT(!practice->isLoading() && practice->material(), 20000);
            QuizAnswerSheet& sheet = practice->view().sheet();
            QVERIFY(!sheet.questionCards().isEmpty());
            for (QuizQuestionCard* card : sheet.questionCards()) {
                // Cards with a text field get a typed line; the others get their first tile
                // clicked.
                if (card->field())
                    QTest::keyClicks(card->field(), u"breakfast is the first meal"_s);
                else
                    QTest::mouseClick(card->tiles().constFirst(), Qt::LeftButton);
            }
            // The submit button is checked only after every card has an answer.
            QVERIFY(sheet.submitButton().isEnabled());
            sheet.submitButton().click();
            QTRY_VERIFY_WITH_TIMEOUT(practice->isSubmitted(), 20000);
            QVERIFY(practice->marking());
            // The marking holds one result per question card.
            QCOMPARE(practice->marking()->results.size(), sheet.questionCards().size());
            session.window.navigator().close(practice);
            QTRY_VERIFY_WITH_TIMEOUT(!detail->isRefreshing(), 10000);
        }

        // An essay with two slips, marked: the review names them.
        emit detail->modeCard(LearningSkill::writing)->tapped();
        WritingPage* writing = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((writing = qobject_cast<WritingPage*>(session.topPage())), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!writing->isBusy() && writing->exerciseId(), 20000);
        // The essay has two misspellings, "usualy" and "cofee", that the review must name.
        QTest::keyClicks(&writing->view().essay(),
                         u"I usualy eat breakfast at seven in the morning. I drink a cup of cofee and eat "
                         "toast with butter and jam. On Sundays my family cooks eggs and bacon together, and "
                         "we talk about the week. Breakfast gives me energy for school, so I never skip it. "
                         "A good breakfast makes the whole day better."_s);
        QVERIFY(writing->view().submitButton().isEnabled());
        writing->view().submitButton().click();
        QTRY_VERIFY_WITH_TIMEOUT(writing->result(), 30000);
        QVERIFY(writing->result()->score);
        // The feedback is turned into JSON text, or an empty Json when absent, so both words can
        // be searched for in it.
        const std::string review = writing->result()->aiFeedback.value_or(Json()).dump();
        QVERIFY2(review.find("usualy") != std::string::npos && review.find("cofee") != std::string::npos,
                 review.c_str());
        session.window.navigator().close(writing);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isRefreshing(), 10000);

        // The dictionary in both directions.
        auto* dictionary = new DictionaryPage(*session.context);
        session.window.navigator().open(dictionary);
        for (const QString& query : {u"breakfast"_s, u"早饭"_s}) {
            dictionary->queryField().setText(query);
            QTest::keyClick(&dictionary->queryField(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(!dictionary->isLoading(), 10000);
            QVERIFY2(dictionary->errorText().isEmpty(), qPrintable(dictionary->errorText()));
            // The first entry echoes the query in both directions, English to Chinese and back.
            QCOMPARE(dictionary->entries().value(0).original, query);
        }
        // After the loop the entries belong to the Chinese query, so its translation must contain
        // the English word.
        QVERIFY(dictionary->entries()[0].translation.contains(u"breakfast"_s));
        session.window.navigator().close(dictionary);

        // Deleting goes through the more button's action, which opens a confirmation dialog on the
        // window.
        detail->moreButton()->deleteAction()->trigger();
        DeleteTopicDialog* confirm = nullptr;
        QTRY_VERIFY((confirm = session.window.findChild<DeleteTopicDialog*>()));
        confirm->accept();
        // After the deletion the navigator comes back to its root page.
        QTRY_COMPARE_WITH_TIMEOUT(session.topPage(), session.window.navigator().root(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(home->view().shownPage(), u"list"_s, 10000);
        // The deleted topic no longer shows in the list.
        QVERIFY(!listsTopic(*home, created));
    }
};

QTEST_MAIN(TestLearningFlow)
#include "tst_learning_flow.moc"
