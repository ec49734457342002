/*
 * Tests how topic answers are turned into LearningTopic values: merging a detail answer into a
 * known topic, building a created topic from an answer and its draft, and reading a words error.
 * Each case feeds a small hand-written JSON answer and checks which fields come from the answer
 * and which are kept or defaulted.
 */
#include "json_literal.h"
#include "services/learning/topic_responses.h"

#include <QTest>

namespace {

// Every answer in these tests is written with single quotes so it fits in a C++ literal;
// jsonLiteral turns it into text that Json::parse reads.
Json parse(const char* singleQuoted)
{
    return Json::parse(jsonLiteral(singleQuoted).toStdString());
}

// A baseline topic with a name, a description, a word count of 6 and the preset flag set, so each
// merge test can see which of these survive.
LearningTopic presetTopic()
{
    LearningTopic topic;
    topic.id = 4;
    topic.name = QStringLiteral("旅行");
    topic.description = QStringLiteral("出行");
    topic.isPreset = true;
    topic.wordCount = 6;
    return topic;
}

} // namespace

class TestTopicResponses : public QObject {
    Q_OBJECT

private slots:
    void detailKeepsWhatTheAnswerLacks()
    {
        // "words" is text here, not a list, so the count stays 6. The numeric icon 7 comes back as
        // the text "7".
        const LearningTopic merged = mergeTopicDetail(presetTopic(), parse("{'words':'many','icon':7}"));
        QCOMPARE(merged.name, QStringLiteral("旅行"));
        QCOMPARE(merged.wordCount, 6);
        QCOMPARE(merged.icon, QStringLiteral("7"));
        // Without "is_preset" the topic no longer counts as preset.
        QVERIFY(!merged.isPreset);
        QVERIFY(!merged.userProgress);
    }

    void detailReplacesWhatTheAnswerCarries()
    {
        // The three-element words list replaces the count of 6 with 3. The progress object fills
        // userProgress.
        const LearningTopic merged = mergeTopicDetail(
            presetTopic(), parse("{'id':4,'name':'Travel','is_preset':true,'words':[{},{},{}],"
                                 "'progress':{'vocab_learned':2,'vocab_total':3,'overall_progress':40}}"));
        QCOMPARE(merged.name, QStringLiteral("Travel"));
        QVERIFY(merged.isPreset);
        QCOMPARE(merged.wordCount, 3);
        QCOMPARE(merged.userProgress->overallProgress, 40);
    }

    void createdTopicFallsBackToTheDraft()
    {
        const TopicDraft draft{QStringLiteral("早餐"), QStringLiteral("点餐"), QStringLiteral("B1"),
                               QStringLiteral("🍳")};
        // An empty answer gives id 0 and a word count of 0. Name, difficulty and icon come from
        // the draft, but the description stays empty rather than taking the draft's.
        const LearningTopic bare = createdTopic(Json::object(), draft);
        QCOMPARE(bare.id, 0);
        QCOMPARE(bare.name, draft.name);
        QCOMPARE(bare.description, QString());
        QCOMPARE(bare.difficulty, draft.difficulty);
        QCOMPARE(bare.icon, draft.icon);
        QCOMPARE(bare.wordCount, 0);

        const LearningTopic full = createdTopic(
            parse("{'id':12,'name':'Breakfast','words_generated':20,'difficulty':'A2'}"), draft);
        QCOMPARE(full.id, 12);
        QCOMPARE(full.name, QStringLiteral("Breakfast"));
        QCOMPARE(full.difficulty, QStringLiteral("A2"));
        QCOMPARE(full.wordCount, 20);
        // When both keys are present, words_total (25) is used over words_generated (20).
        QCOMPARE(createdTopic(parse("{'words_total':25,'words_generated':20}"), draft).wordCount, 25);
        QVERIFY(!full.isPreset && !full.userProgress);
    }

    void wordsErrorOnlyWhenNotEmpty()
    {
        // A missing key and an empty string both count as no error; only non-empty text is
        // returned.
        QVERIFY(!wordsError(Json::object()));
        QVERIFY(!wordsError(parse("{'words_error':''}")));
        QCOMPARE(*wordsError(parse("{'words_error':'no words'}")), QStringLiteral("no words"));
    }
};

QTEST_APPLESS_MAIN(TestTopicResponses)
#include "tst_topic_responses.moc"
