// Listening and reading practice as the client meets it: passages of the asked length written
// from the topic's words, questions a careful reader answers from the passage alone, marking
// against the server's own keys, charges and refunds, ownership and bad input.
#include "support/learning_fixture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace devserver;

namespace {

// Counts runs of ASCII letters joined by single apostrophes or hyphens, so "don't" and
// "well-known" each count as one word, and digits count as none.
std::size_t wordCount(const std::string& text)
{
    const std::regex word("[A-Za-z]+(['-][A-Za-z]+)*");
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), word), {}));
}

// Answers a question from the passage alone, as a reader who looked each answer up would.
class Reader {
public:
    explicit Reader(std::string passage)
        : _passage(std::move(passage))
    {
    }

    // Dispatches on question_type. Returns an empty string when the type is unknown or the passage
    // yields nothing, and the tests treat that as a failure.
    std::string answer(const Json& quiz) const
    {
        const std::string type = quiz["question_type"];
        const std::string question = quiz["question"];
        if (type == "multiple_choice") {
            // The definition is the text from the first quote up to the last "\"?" in the
            // question.
            const std::string definition = between(question, "\"", "\"?");
            for (const Json& option : quiz["options"]) {
                const std::string text = option;
                // Each option is taken to start with a letter and two more characters. For "B.
                // apple", "apple" is checked and "B" is returned.
                if (defines(text.substr(3), definition))
                    return text.substr(0, 1);
            }
        } else if (type == "true_false") {
            const std::string word = between(question, "\"", "\"");
            // The meaning runs from "\" means " up to the last full stop in the question.
            const std::string meaning = between(question, "\" means ", ".");
            return defines(word, meaning) ? "True" : "False";
        } else if (type == "dictation") {
            const std::string word = between(question, "\"", "\"");
            // The quote that follows the sentence defining the word.
            const std::string w = between(question, "\"", "\"");
            // The word is matched case-insensitively in phrasings such as "The word W means", "To
            // W means" or a sentence opening with "W is". The answer is the first quoted span
            // after that match.
            const std::regex defining("(The word " + w + " (means|describes)|When people say " + w + ",|When you " + w
                                          + ",|To " + w + " means|(^|[.!?]\"? )" + w + " is )",
                                      std::regex::icase);
            std::smatch named;
            if (!std::regex_search(_passage, named, defining))
                return {};
            // position plus length is the index just after the matched phrase, and the next quote
            // opens the dictated text.
            const std::size_t open = _passage.find('"', std::size_t(named.position(0) + named.length(0)));
            return _passage.substr(open + 1, _passage.find('"', open + 1) - open - 1);
        } else if (type == "fill_blank") {
            const std::string sentence = question.substr(question.find(": ") + 2);
            const std::size_t blank = sentence.find("_____");
            const std::string before = "\"" + sentence.substr(0, blank), after = sentence.substr(blank + 5);
            for (std::size_t at = _passage.find(before); at != std::string::npos; at = _passage.find(before, at + 1)) {
                const std::size_t start = at + before.size();
                const std::size_t end = _passage.find_first_of(" .,;!?\"", start);
                if (_passage.compare(end, after.size(), after) == 0)
                    return _passage.substr(start, end - start);
            }
        }
        return {};
    }

private:
    static std::string between(const std::string& text, const std::string& open, const std::string& close)
    {
        // Takes the text from just after the first open to the last close.
        const std::size_t start = text.find(open) + open.size();
        return text.substr(start, text.rfind(close) - start);
    }

    // Whether a sentence of the passage names the word before it gives the definition.
    bool defines(const std::string& word, const std::string& definition) const
    {
        // For each place the definition occurs, the lead is the text back to the previous '.',
        // quote or newline. Commas become spaces, the lead is lower-cased and a space is put in
        // front. The word is then searched as " word ", as given, so only a lower-case word can
        // match. Example: "Toast is bread." with definition "bread." gives the lead " toast is ".
        for (std::size_t at = _passage.find(definition); at != std::string::npos;
             at = _passage.find(definition, at + 1)) {
            const std::size_t sentence = _passage.find_last_of(".\"\n", at - 1);
            std::string lead = " " + _passage.substr(sentence + 1, at - sentence - 1);
            std::replace(lead.begin(), lead.end(), ',', ' ');
            std::transform(lead.begin(), lead.end(), lead.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lead.find(" " + word + " ") != std::string::npos)
                return true;
        }
        return false;
    }

    std::string _passage;
};

// Builds on LearningFixture's server, token, email, post, balance and setBalance to look up
// topics, submit answers and read progress.
class Comprehension : public LearningFixture {
protected:
    // If the name is not found, records a non-fatal failure and returns 0, so the test carries on.
    std::int64_t presetTopic(const char* name) const
    {
        const Json topics = server->get(api("/learning/topics/"), token).body["data"]["topics"];
        for (const Json& topic : topics) {
            if (topic["name"] == name)
                return topic["id"];
        }
        ADD_FAILURE() << "no preset topic " << name;
        return 0;
    }

    std::int64_t ownTopic(const std::string& name, const std::string& as) const
    {
        // Creates a B1 topic with 25 generated words for the account whose token is given in as.
        const Answer created = server->post(api("/learning/topics/"),
                                            {{"name", name}, {"difficulty", "B1"}, {"auto_generate_words", true},
                                             {"word_count", 25}},
                                            as);
        // EXPECT is used rather than ASSERT because this helper returns a value.
        EXPECT_EQ(created.status, 200) << created.raw;
        return created.body["data"]["id"];
    }

    Answer submit(const std::string& kind, std::int64_t id, const Json& answers) const
    {
        // Posts through the fixture's post, so submissions go out as the fixture's user.
        return post("/learning/" + kind + "/" + std::to_string(id) + "/quiz-submit", {{"answers", answers}});
    }

    Json progress(std::int64_t topicId) const
    {
        return server->get(api("/learning/topics/" + std::to_string(topicId) + "/"), token).body["data"]["progress"];
    }
};

} // namespace

// A listening passage runs about two minutes at a learner's pace, a reading article about 500
// words; a reader who looks every answer up in the passage scores 100, one who answers
// nothing right scores 0 and is shown the right answers with the passage's own explanations.
TEST_F(Comprehension, passagesHaveTheAskedLengthAndTheirAnswersInThem)
{
    struct Case {
        const char* kind;
        Json request;
        std::size_t words;
        const char* progressKey;
    };
    const std::int64_t topic = presetTopic("早餐");
    // The listening case asks for 120 seconds and expects 260 words, about 130 words a minute.
    // With the 10% margin below, that is 234 to 286 words. The reading case expects 450 to 550
    // words.
    const Case cases[]{{"listening", {{"topic_id", topic}, {"target_seconds", 120}}, 260, "listenings_completed"},
                       {"reading", {{"topic_id", topic}, {"word_count", 500}}, 500, "readings_completed"}};
    int spent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Answer made = post(std::string("/learning/") + c.kind + "/generate", c.request);
        ASSERT_EQ(made.status, 200) << made.raw;
        // Each generation costs 20 credits, so the balance is 980 after listening and 960 after
        // reading.
        spent += 20;
        EXPECT_EQ(balance(), 1000 - spent);
        const Json& exercise = made.body["data"];
        const std::string content = exercise["content"];
        EXPECT_NEAR(double(wordCount(content)), double(c.words), double(c.words) * 0.1) << content;
        EXPECT_EQ(exercise["word_count"], wordCount(content));
        if (std::string(c.kind) == "listening") {
            EXPECT_NEAR(exercise["duration_seconds"].get<double>(), 120.0, 12.0);
        }
        EXPECT_NE(content.find("breakfast"), std::string::npos) << content;
        EXPECT_FALSE(exercise["title"].get<std::string>().empty());

        const Json& quizzes = exercise["quizzes"];
        ASSERT_GE(quizzes.size(), 5u) << made.raw;
        std::set<std::string> types;
        Json right = Json::array(), wrong = Json::array();
        const Reader reader(content);
        for (const Json& quiz : quizzes) {
            EXPECT_FALSE(quiz.contains("correct_answer")) << "the key stays on the server";
            types.insert(quiz["question_type"].get<std::string>());
            const std::string answer = reader.answer(quiz);
            EXPECT_FALSE(answer.empty()) << quiz.dump() << "\n" << content;
            right.push_back({{"quiz_id", quiz["id"]}, {"user_answer", answer}});
            // True becomes False, and every other answer becomes "True", which matches no letter
            // or word the Reader returns.
            wrong.push_back({{"quiz_id", quiz["id"]}, {"user_answer", answer == "True" ? "False" : "True"}});
        }
        EXPECT_TRUE(types.count("multiple_choice") && types.count("true_false")) << quizzes.dump();
        EXPECT_TRUE(types.count(std::string(c.kind) == "listening" ? "dictation" : "fill_blank")) << quizzes.dump();

        const Answer missed = submit(c.kind, exercise["id"], wrong);
        ASSERT_EQ(missed.status, 200) << missed.raw;
        EXPECT_EQ(missed.body["data"]["score"], 0);
        for (const Json& result : missed.body["data"]["results"]) {
            EXPECT_EQ(result["is_correct"], false);
            EXPECT_FALSE(result["correct_answer"].get<std::string>().empty());
            // The explanation's text after its first ':' and the following character must occur in
            // the passage. For example, "Passage: X" yields "X".
            EXPECT_NE(content.find(result["explanation"].get<std::string>().substr(
                          result["explanation"].get<std::string>().find(':') + 2)),
                      std::string::npos)
                << "the explanation quotes the passage: " << result.dump();
        }
        const Answer scored = submit(c.kind, exercise["id"], right);
        ASSERT_EQ(scored.status, 200) << scored.raw;
        EXPECT_EQ(scored.body["data"]["score"], 100) << scored.raw;
        EXPECT_EQ(scored.body["data"]["results"].size(), quizzes.size());
        // Two submissions of the same exercise still count it once.
        EXPECT_EQ(progress(topic)[c.progressKey], 1) << "one exercise counts once";
        EXPECT_EQ(balance(), 1000 - spent) << "marking is free";
    }
}

// Answers are judged by meaning, not by form; a question left out counts as wrong.
TEST_F(Comprehension, markingAcceptsEveryFormOfTheRightAnswer)
{
    const Answer made = post("/learning/listening/generate", {{"topic_id", presetTopic("旅行")}});
    ASSERT_EQ(made.status, 200) << made.raw;
    const Json& exercise = made.body["data"];
    const Reader reader(exercise["content"]);
    Json answers = Json::array();
    for (const Json& quiz : exercise["quizzes"]) {
        std::string answer = reader.answer(quiz);
        // Each answer is changed in form only: the option's word instead of its letter, " true "
        // or "f" for true and false, and upper case without full stops for everything else.
        if (quiz["question_type"] == "multiple_choice") {
            for (const Json& option : quiz["options"]) {
                if (option.get<std::string>().front() == answer.front())
                    answer = option.get<std::string>().substr(3); // the word instead of its letter
            }
        } else if (quiz["question_type"] == "true_false") {
            answer = answer == "True" ? " true " : "f";
        } else {
            for (char& c : answer)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            answer.erase(std::remove(answer.begin(), answer.end(), '.'), answer.end());
        }
        answers.push_back({{"quiz_id", quiz["id"]}, {"user_answer", answer}});
    }
    const Json left = answers.back();
    // Json::erase with an index removes the last answer, so that question goes unanswered.
    answers.erase(answers.size() - 1);
    const Answer scored = submit("listening", exercise["id"], answers);
    ASSERT_EQ(scored.status, 200) << scored.raw;
    const std::size_t total = exercise["quizzes"].size();
    // With n questions and one left out, the score is lround(100 * (n - 1) / n). For example, 6
    // questions give lround(83.33) = 83.
    EXPECT_EQ(scored.body["data"]["score"], std::lround(100.0 * double(total - 1) / double(total))) << scored.raw;
    EXPECT_EQ(scored.body["data"]["results"].back()["user_answer"], "");
    EXPECT_EQ(scored.body["data"]["results"].back()["is_correct"], false);
}

TEST_F(Comprehension, othersExercisesAndTopicsAreRefused)
{
    const std::string stranger = server->registerUser("stranger-" + email).first;
    const std::int64_t theirs = ownTopic("coffee", stranger);
    // Setting the balance first makes the later check exact: a refused generation charges nothing.
    setBalance(1000);
    EXPECT_EQ(post("/learning/reading/generate", {{"topic_id", theirs}}).status, 404);
    EXPECT_EQ(balance(), 1000);

    const Answer mine = post("/learning/listening/generate", {{"topic_id", presetTopic("天气")}});
    ASSERT_EQ(mine.status, 200) << mine.raw;
    const std::int64_t id = mine.body["data"]["id"];
    const Json answers = Json::array({{{"quiz_id", mine.body["data"]["quizzes"][0]["id"]}, {"user_answer", "A"}}});
    const Answer foreign = server->post(api("/learning/listening/" + std::to_string(id) + "/quiz-submit"),
                                        {{"answers", answers}}, stranger);
    EXPECT_EQ(foreign.status, 404);
    // A listening id on the reading route is 404, the same answer as for another user's exercise.
    EXPECT_EQ(submit("reading", id, answers).status, 404) << "a listening exercise is no reading article";
    EXPECT_EQ(submit("listening", id, answers).status, 200);
}

TEST_F(Comprehension, badInputIsRefusedWithoutCharge)
{
    const std::int64_t topic = presetTopic("运动");
    const Answer made = post("/learning/reading/generate", {{"topic_id", topic}});
    ASSERT_EQ(made.status, 200) << made.raw;
    const std::int64_t id = made.body["data"]["id"];
    // quiz holds the first quiz's id as Json, for use in the answer cases.
    const Json quiz = made.body["data"]["quizzes"][0]["id"];
    setBalance(1000);

    struct Case {
        const char* path;
        Json body;
        int status;
    };
    // The cases keep submitPath.c_str() pointers, which stay valid because submitPath outlives the
    // array.
    const std::string submitPath = "/learning/reading/" + std::to_string(id) + "/quiz-submit";
    // An unknown quiz id, a repeated quiz id or an over-long answer on an existing exercise is
    // 400. An unknown exercise is 404, an out-of-range length is 400, and a non-integer seconds
    // value is 400.
    const Case cases[]{
        {"/learning/reading/generate", Json::object(), 400},
        {"/learning/reading/generate", {{"topic_id", "1"}}, 400},
        {"/learning/reading/generate", {{"topic_id", 99999999}}, 404},
        {"/learning/reading/generate", {{"topic_id", topic}, {"word_count", 50000}}, 400},
        {"/learning/listening/generate", {{"topic_id", topic}, {"target_seconds", 600}}, 400},
        {"/learning/listening/generate", {{"topic_id", topic}, {"target_seconds", 1.5}}, 400},
        {submitPath.c_str(), Json::object(), 400},
        {submitPath.c_str(), {{"answers", "A"}}, 400},
        {submitPath.c_str(), {{"answers", {42}}}, 400},
        {submitPath.c_str(), {{"answers", {{{"quiz_id", "1"}, {"user_answer", "A"}}}}}, 400},
        {submitPath.c_str(), {{"answers", {{{"quiz_id", quiz}, {"user_answer", 3}}}}}, 400},
        {submitPath.c_str(), {{"answers", {{{"quiz_id", 99999999}, {"user_answer", "A"}}}}}, 400},
        {submitPath.c_str(), {{"answers", {{{"quiz_id", quiz}, {"user_answer", "A"}}, {{"quiz_id", quiz}, {"user_answer", "B"}}}}}, 400},
        {submitPath.c_str(), {{"answers", {{{"quiz_id", quiz}, {"user_answer", std::string(5000, 'a')}}}}}, 400},
        {"/learning/reading/99999999/quiz-submit", {{"answers", Json::array()}}, 404},
    };
    for (const Case& c : cases) {
        const Answer answer = post(c.path, c.body);
        EXPECT_EQ(answer.status, c.status) << c.path << " " << c.body.dump() << " -> " << answer.raw;
        EXPECT_FALSE(answer.body["message"].get<std::string>().empty()) << answer.raw;
    }
    EXPECT_EQ(post("/learning/reading/generate", Json::array()).status, 400);
    EXPECT_EQ(server->postRaw(api("/learning/reading/generate"), "{oops", token).status, 400);
    // After every refused case the balance is still 1000, so none of them charged.
    EXPECT_EQ(balance(), 1000);

    // A topic with nothing English to draw on is refunded with a clear reason.
    const std::int64_t empty = ownTopic("🎉🎉🎉", token);
    setBalance(1000);
    const Answer nothing = post("/learning/listening/generate", {{"topic_id", empty}});
    // The emoji-only topic is refused with 422. Its message must contain the given text, and the
    // balance stays at 1000.
    EXPECT_EQ(nothing.status, 422) << nothing.raw;
    EXPECT_NE(nothing.body["message"].get<std::string>().find("退还"), std::string::npos);
    EXPECT_EQ(balance(), 1000);
    setBalance(5);
    const Answer poor = post("/learning/reading/generate", {{"topic_id", topic}});
    // A balance of 5 is below the cost of 20, so the answer is 402 and reports the 20 required.
    EXPECT_EQ(poor.status, 402);
    EXPECT_EQ(poor.body["data"]["required"], 20);
}
