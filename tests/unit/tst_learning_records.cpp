/*
 * Exercises the fromJson readers of the learning records with JSON written in single quotes and
 * converted by jsonLiteral. The slots pin three reading rules. Missing keys and nulls take
 * defaults. Present values of the expected type are read. A present value of the wrong type throws
 * JsonFieldError for the whole record, except in the fields the tests show are read leniently. The
 * last slot checks how TopicProgress decides which skills are still missing, and how isSkillDone
 * and missingSkillsOf agree with it.
 */
#include "json_literal.h"
#include "services/learning/dictionary_entry.h"
#include "services/learning/learning_topic.h"
#include "services/learning/practice_material.h"
#include "services/learning/speaking_session.h"
#include "services/learning/topic_word.h"
#include "services/learning/writing_exercise.h"
#include "core/json_fields.h"

#include <QTest>

namespace {

// Uses Json::parse rather than parseJsonLenient, so the literals in this file are expected to be
// well-formed JSON.
Json parse(const char* singleQuoted)
{
    return Json::parse(jsonLiteral(singleQuoted).toStdString());
}

using Skills = QList<LearningSkill>;
// The expected order of missingSkills results; rows that expect every skill missing compare
// against this list, so QCOMPARE depends on its order.
const Skills everySkill{LearningSkill::vocabulary, LearningSkill::writing, LearningSkill::reading,
                        LearningSkill::listening, LearningSkill::speaking};

} // namespace

class TestLearningRecords : public QObject {
    Q_OBJECT

private slots:
    void missingKeysAndNullsTakeTheDefaults()
    {
        // Explicit nulls for user_progress and name behave like absent keys: id 0, an empty name,
        // difficulty B1, the default icon, and no progress record.
        const LearningTopic topic = LearningTopic::fromJson(parse("{'user_progress':null,'name':null}"));
        QCOMPARE(topic.id, 0);
        QCOMPARE(topic.name, QString());
        QCOMPARE(topic.difficulty, QStringLiteral("B1"));
        QCOMPARE(topic.icon, QStringLiteral("📚"));
        QVERIFY(!topic.isPreset);
        QVERIFY(!topic.userProgress);

        // An empty object is still a valid record; a quiz then defaults to multiple choice with no
        // options.
        const QuizQuestion quiz = QuizQuestion::fromJson(Json::object());
        QCOMPARE(quiz.questionType, QStringLiteral("multiple_choice"));
        QVERIFY(quiz.options.isEmpty());

        // With no data, a session starts in guided mode aiming at six turns, with no score, no
        // feedback and no turns.
        const SpeakingSession session = SpeakingSession::fromJson(Json::object());
        QCOMPARE(session.mode, QStringLiteral("guided"));
        QCOMPARE(session.targetTurns, 6);
        QVERIFY(!session.score && !session.aiFeedback && session.turns.isEmpty());

        QCOMPARE(ReadingArticle::fromJson(Json::object()).difficulty, QStringLiteral("B1"));
        const DictionaryEntry entry = DictionaryEntry::fromJson(Json::object());
        // Each optional dictionary field stays unset rather than becoming an empty string.
        QVERIFY(!entry.phonetic && !entry.pos && !entry.example && !entry.exampleCn);
    }

    void presentValuesAreRead()
    {
        // The unknown 'extra' key is ignored, and the nested user_progress object is read into its
        // own progress record.
        const LearningTopic topic = LearningTopic::fromJson(parse(
            "{'id':7,'name':'早餐','difficulty':'A2','icon':'🍳','is_preset':true,'word_count':25,"
            "'user_progress':{'vocab_learned':3,'vocab_total':25,'overall_progress':12,'is_completed':true},"
            "'extra':[1]}"));
        QCOMPARE(topic.id, 7);
        QCOMPARE(topic.name, QStringLiteral("早餐"));
        QVERIFY(topic.isPreset);
        QCOMPARE(topic.wordCount, 25);
        QCOMPARE(topic.userProgress->vocabTotal, 25);
        QVERIFY(topic.userProgress->isCompleted);

        const ReadingArticle article = ReadingArticle::fromJson(parse(
            "{'id':3,'quizzes':[{'id':1,'question_type':'true_false','options':['A. yes',2,true]}]}"));
        QCOMPARE(article.quizzes.size(), 1);
        QCOMPARE(article.quizzes[0].options, QStringList({"A. yes", "2", "true"}));

        const SpeakingSession session = SpeakingSession::fromJson(parse(
            "{'score':8,'ai_feedback':'not an object','turns':[{'role':'user','text':'hi','corrections':[{'a':1}]}]}"));
        // An integer score is read as the real 8.0.
        QCOMPARE(*session.score, 8.0);
        QVERIFY(!session.aiFeedback);
        QVERIFY(session.turns[0].isUser());
        QCOMPARE(session.turns[0].corrections->size(), 1);
        // A turns value that is an object rather than a list leaves the session with no turns.
        // Quizzes given as an object instead fail the article.
        QVERIFY(SpeakingSession::fromJson(parse("{'turns':{'a':1}}")).turns.isEmpty());

        // Writing scores keep their fraction.
        QCOMPARE(*WritingExercise::fromJson(parse("{'score':7.5}")).score, 7.5);
    }

    // A turn's reply is shown whatever shape its members have; only a missing line stays absent,
    // so the page can show what was typed instead.
    void aTurnsReplyIsReadLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("userText");
        QTest::addColumn<QString>("assistantText");
        QTest::addColumn<qsizetype>("corrections");
        // Both corrections are counted, including the bare string 'odd', so reply corrections are
        // not filtered by shape.
        QTest::newRow("as sent") << jsonLiteral("{'user_text':'I want coffee','assistant_text':'Hot or iced?',"
                                                "'corrections':[{'original':'I want'},'odd']}")
                                 << std::optional<QString>("I want coffee") << QStringLiteral("Hot or iced?")
                                 << qsizetype(2);
        QTest::newRow("empty") << jsonLiteral("{}") << std::optional<QString>() << QString() << qsizetype(0);
        QTest::newRow("nulls") << jsonLiteral("{'user_text':null,'assistant_text':null,'corrections':null}")
                               << std::optional<QString>() << QString() << qsizetype(0);
        // A number and a list become text, the list as [a, 1], while an object in place of the
        // corrections list gives no corrections.
        QTest::newRow("other types") << jsonLiteral("{'user_text':5,'assistant_text':['a',1],'corrections':{'a':1}}")
                                     << std::optional<QString>("5") << QStringLiteral("[a, 1]") << qsizetype(0);
    }
    void aTurnsReplyIsReadLeniently()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, userText);
        QFETCH(QString, assistantText);
        QFETCH(qsizetype, corrections);
        const SpeakingReply reply = SpeakingReply::fromJson(Json::parse(json.toStdString()));
        QCOMPARE(reply.userText, userText);
        QCOMPARE(reply.assistantText, assistantText);
        QCOMPARE(reply.corrections.size(), corrections);
    }

    void onlyTheValueTrueCountsAsTrue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("learned");
        // Only the JSON value true reads as true; the string "true", the number 1 and an object
        // all read as false rather than throwing.
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("string") << QByteArray("\"true\"") << false;
        QTest::newRow("one") << QByteArray("1") << false;
        QTest::newRow("object") << QByteArray("{}") << false;
    }
    void onlyTheValueTrueCountsAsTrue()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, learned);
        // One object carries both keys, so the same value is checked on a TopicWord and on a
        // TopicProgress.
        const Json json = Json::parse("{\"learned\":" + value.toStdString()
                                      + ",\"is_completed\":" + value.toStdString() + "}");
        QCOMPARE(TopicWord::fromJson(json).learned, learned);
        QCOMPARE(TopicProgress::fromJson(json).isCompleted, learned);
        // copyWith(true) yields a word marked learned whatever the parsed value was.
        QCOMPARE(TopicWord::fromJson(json).copyWith(true).learned, true);
    }

    void wrongTypesFailTheWholeRecord_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        // These fields demand their exact JSON type; 7.0 is rejected as an id even though it is
        // whole.
        QTest::newRow("topic id as text") << "topic" << jsonLiteral("{'id':'7'}");
        QTest::newRow("topic id as real") << "topic" << jsonLiteral("{'id':7.0}");
        QTest::newRow("topic name as number") << "topic" << jsonLiteral("{'name':5}");
        QTest::newRow("topic preset as text") << "topic" << jsonLiteral("{'is_preset':'yes'}");
        QTest::newRow("topic progress as list") << "topic" << jsonLiteral("{'user_progress':[]}");
        // The type check reaches nested records, so a text count inside user_progress fails the
        // whole topic.
        QTest::newRow("progress count as text")
            << "topic" << jsonLiteral("{'user_progress':{'vocab_total':'25'}}");
        QTest::newRow("word translation as list") << "word" << jsonLiteral("{'translation':['a']}");
        QTest::newRow("quiz options as text") << "reading" << jsonLiteral("{'quizzes':[{'options':'A'}]}");
        // A quiz that is text, or quizzes given as an object, fails the article, unlike session
        // turns given as an object.
        QTest::newRow("quiz as text") << "reading" << jsonLiteral("{'quizzes':['q']}");
        QTest::newRow("quizzes as object") << "reading" << jsonLiteral("{'quizzes':{}}");
        QTest::newRow("session score as text") << "speaking" << jsonLiteral("{'score':'8'}");
        // Inside a session turn, corrections must be objects, whereas a SpeakingReply keeps text
        // entries.
        QTest::newRow("turn corrections of texts")
            << "speaking" << jsonLiteral("{'turns':[{'corrections':['x']}]}");
        // Text in ai_feedback fails a writing exercise, although the same text is only dropped on
        // a speaking session.
        QTest::newRow("essay feedback as text") << "writing" << jsonLiteral("{'ai_feedback':'good'}");
        QTest::newRow("entry phonetic as number") << "dictionary" << jsonLiteral("{'phonetic':1}");
    }
    void wrongTypesFailTheWholeRecord()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        const Json value = Json::parse(json.toStdString());
        // Each branch discards the record read, since only the thrown exception matters; any
        // record name not listed falls through to DictionaryEntry.
        const auto read = [&] {
            if (record == "topic")
                LearningTopic::fromJson(value);
            else if (record == "word")
                TopicWord::fromJson(value);
            else if (record == "reading")
                ReadingArticle::fromJson(value);
            else if (record == "speaking")
                SpeakingSession::fromJson(value);
            else if (record == "writing")
                WritingExercise::fromJson(value);
            else
                DictionaryEntry::fromJson(value);
        };
        QVERIFY_THROWS_EXCEPTION(JsonFieldError, read());
    }

    void missingSkills_data()
    {
        QTest::addColumn<QByteArray>("progress");
        QTest::addColumn<Skills>("missing");
        // These rows show vocabulary done at 10 of 25 and at 6 of 6 but not at 5 of 6, so a large
        // topic needs fewer than its full share of words. A total of zero or below never counts,
        // even with words learned.
        QTest::newRow("10 of 25 words are enough")
            << jsonLiteral("{'vocab_learned':10,'vocab_total':25,'writings_completed':1,"
                           "'readings_completed':1,'listenings_completed':1,'speakings_completed':1}")
            << Skills{};
        QTest::newRow("5 of 6 words are not")
            << jsonLiteral("{'vocab_learned':5,'vocab_total':6}") << everySkill;
        // Two speaking sessions count as done, while the other exercise skills each still need at
        // least one completion.
        QTest::newRow("6 of 6 words are")
            << jsonLiteral("{'vocab_learned':6,'vocab_total':6,'speakings_completed':2}")
            << Skills{LearningSkill::writing, LearningSkill::reading, LearningSkill::listening};
        QTest::newRow("no words, some learned") << jsonLiteral("{'vocab_learned':4,'vocab_total':0}")
                                                << everySkill;
        QTest::newRow("negative total") << jsonLiteral("{'vocab_learned':0,'vocab_total':-1}")
                                        << everySkill;
        // Exercise counts alone leave vocabulary missing, because the absent total reads as zero.
        QTest::newRow("one exercise of each kind")
            << jsonLiteral("{'writings_completed':1,'readings_completed':1,'listenings_completed':1,"
                           "'speakings_completed':1}")
            << Skills{LearningSkill::vocabulary};
    }
    void missingSkills()
    {
        QFETCH(QByteArray, progress);
        QFETCH(Skills, missing);
        const TopicProgress read = TopicProgress::fromJson(Json::parse(progress.toStdString()));
        QCOMPARE(read.missingSkills(), missing);
        // isSkillDone must agree with missingSkills for every skill.
        for (const LearningSkill skill : everySkill)
            QCOMPARE(read.isSkillDone(skill), !missing.contains(skill));
        // With no progress record at all, every skill is missing.
        QCOMPARE(missingSkillsOf(std::nullopt), everySkill);
    }
};

QTEST_APPLESS_MAIN(TestLearningRecords)
#include "tst_learning_records.moc"
