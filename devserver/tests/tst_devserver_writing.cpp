// Writing practice as the client meets it: a task on the topic with guiding questions and key
// words, essays marked with real spelling and grammar checks, charged by length, and refusals.
#include "support/learning_fixture.h"

#include <gtest/gtest.h>

using namespace devserver;

namespace {

// Builds on LearningFixture, which provides post, balance, setBalance, server, token and email.
class Writing : public LearningFixture {
protected:
    // Asks for a 300–500 word task on the topic and fails the calling test unless the answer is
    // 200.
    Json task(std::int64_t topicId = 1) const
    {
        const Answer answer = post("/learning/writing/generate-prompt",
                                   {{"topic_id", topicId}, {"min_words", 300}, {"max_words", 500}});
        EXPECT_EQ(answer.status, 200) << answer.raw;
        return answer.body["data"];
    }

    Answer submit(std::int64_t id, const Json& essay) const
    {
        return post("/learning/writing/" + std::to_string(id) + "/submit", {{"essay_text", essay}});
    }

    // Gathers the "original" text of each grammar error; the spelling slips are expected to show
    // up there as well.
    static std::set<std::string> flagged(const Json& feedback)
    {
        std::set<std::string> words;
        for (const Json& error : feedback["grammar_errors"])
            words.insert(error["original"].get<std::string>());
        return words;
    }
};

} // namespace

TEST_F(Writing, aTaskBringsGuidingQuestionsAndKeyWords)
{
    const Json given = task();
    EXPECT_NE(given["prompt"].get<std::string>().find("breakfast"), std::string::npos) << given.dump();
    EXPECT_GE(given["guiding_questions"].size(), 3u);
    ASSERT_GE(given["key_vocabulary"].size(), 5u) << given.dump();
    EXPECT_EQ(given["key_vocabulary"][0]["word"], "breakfast");
    EXPECT_FALSE(given["key_vocabulary"][0]["translation"].get<std::string>().empty());
    EXPECT_GT(given["id"].get<std::int64_t>(), 0);
    // 995 is the balance left after the one prompt charge.
    EXPECT_EQ(balance(), 995);
}

// Misspelt words are flagged with the right word among the suggestions, a sentence without a
// complete parse is noticed, the improved version has the spelling fixed, and a clean essay
// of three paragraphs using the key words scores higher.
TEST_F(Writing, slipsAreFlaggedAndACleanEssayScoresHigher)
{
    const std::int64_t id = task()["id"];
    // Four misspellings in the first sentence and a subject–verb slip in the second.
    const std::string sloppy = "I usualy drink cofee with my brekfast in the moring. He go to school yesterday.";
    const Answer marked = submit(id, sloppy);
    ASSERT_EQ(marked.status, 200) << marked.raw;
    const Json& feedback = marked.body["data"]["ai_feedback"];
    const std::set<std::string> words = flagged(feedback);
    for (const char* slip : {"usualy", "cofee", "brekfast", "moring"})
        EXPECT_TRUE(words.count(slip)) << slip << " not flagged: " << feedback.dump();
    std::map<std::string, std::vector<std::string>> suggestions;
    for (const Json& slip : feedback["spelling_errors"])
        suggestions[slip["word"]] = slip["suggestions"].get<std::vector<std::string>>();
    // operator[] gives an empty list for a word that was never flagged, so the check is false
    // rather than undefined.
    const auto suggests = [&](const char* slip, const char* word) {
        const auto& list = suggestions[slip];
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    EXPECT_TRUE(suggests("usualy", "usually") && suggests("cofee", "coffee") && suggests("brekfast", "breakfast")
                && suggests("moring", "morning"))
        << feedback["spelling_errors"].dump();
    // Only the sentence with the agreement slip lacks a complete parse.
    EXPECT_EQ(feedback["unparsed_sentences"], Json::array({"He go to school yesterday."})) << feedback.dump();
    EXPECT_NE(feedback["improved_version"].get<std::string>().find("usually drink coffee with my breakfast in the morning"),
              std::string::npos)
        << feedback["improved_version"];
    for (const Json& error : feedback["grammar_errors"])
        EXPECT_TRUE(error.contains("correction") && error.contains("explanation")) << error.dump();
    const double sloppyScore = marked.body["data"]["score"];
    // A short essay costs 10 on top of the prompt's charge.
    EXPECT_EQ(balance(), 995 - 10) << "a short essay costs the short-essay rule";

    std::string clean = "I eat breakfast at home every morning. My mother makes tea and toast for the family.\n"
                        "On Sunday we have a big meal with eggs and fruit. We talk about our plans for the week.\n"
                        "I think a good breakfast gives us energy for the day.";
    // A second task is fetched only for its key words. The essay still goes to the first id, so
    // progress must count that task once.
    const Json given = task();
    for (const Json& key : given["key_vocabulary"])
        clean += " I like " + key["word"].get<std::string>() + ".";
    const Answer good = submit(id, clean);
    ASSERT_EQ(good.status, 200) << good.raw;
    EXPECT_GT(good.body["data"]["score"].get<double>(), sloppyScore + 2) << good.raw;
    // The two newlines split the clean essay into three paragraphs.
    EXPECT_EQ(good.body["data"]["ai_feedback"]["paragraph_count"], 3);
    EXPECT_TRUE(good.body["data"]["ai_feedback"]["spelling_errors"].empty()) << good.raw;
    const Json progress = server->get(api("/learning/topics/1/"), token).body["data"]["progress"];
    EXPECT_EQ(progress["writings_completed"], 1) << "one task counts once";
}

TEST_F(Writing, badEssaysAndOthersTasksAreRefusedWithoutCharge)
{
    const std::int64_t id = task()["id"];
    // A second account whose token is used to try to reach this user's task.
    const std::string stranger = server->registerUser("stranger-" + email).first;
    // Starting from a known 1000 shows at the end that no refusal was charged.
    setBalance(1000);
    std::string huge;
    // 50000 × "word " makes 250000 bytes, which must be refused as too large with 413.
    for (int i = 0; i < 50000; ++i)
        huge += "word ";
    struct Case {
        Json body;
        int status;
    };
    // Other refusals: emoji with no words, only whitespace, a number instead of text, and no
    // essay_text field.
    const Case cases[]{{{{"essay_text", huge}}, 413},
                       {{{"essay_text", "🎉🎉🎉 😀"}}, 400},
                       {{{"essay_text", "   \n "}}, 400},
                       {{{"essay_text", 42}}, 400},
                       {Json::object(), 400}};
    const std::string path = "/learning/writing/" + std::to_string(id) + "/submit";
    for (const Case& c : cases) {
        const Answer answer = post(path, c.body);
        EXPECT_EQ(answer.status, c.status) << c.body.dump().substr(0, 80) << " -> " << answer.raw;
        EXPECT_FALSE(answer.body["message"].get<std::string>().empty());
    }
    // Another user's task is answered 404, the same as an id that does not exist.
    EXPECT_EQ(server->post(api(path), {{"essay_text", "I like tea."}}, stranger).status, 404);
    EXPECT_EQ(submit(99999999, "I like tea.").status, 404);
    // A topic_id given as a string, and a minimum above the maximum, are both refused.
    EXPECT_EQ(post("/learning/writing/generate-prompt", {{"topic_id", "1"}}).status, 400);
    EXPECT_EQ(post("/learning/writing/generate-prompt", {{"topic_id", 1}, {"min_words", 600}, {"max_words", 500}}).status, 400);
    EXPECT_EQ(balance(), 1000);
}
