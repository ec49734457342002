// Speaking practice as the client meets it: a scenario with the partner's first line, typed and
// spoken turns with corrections, both modes, a score from what was said, charges, ownership and
// recordings the server cannot take.
#include "support/learning_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

using namespace devserver;

namespace {

// Reads a whole file into a string as raw bytes, used for the WAV files made by sox and espeak-ng.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Adds a scratch folder for each test, named after the fixture's email so tests do not share
// files. It holds the synthesised and generated WAV files and is removed in TearDown.
class Speaking : public LearningFixture {
protected:
    void SetUp() override
    {
        LearningFixture::SetUp();
        folder = std::filesystem::temp_directory_path() / ("quelm-speaking-" + email);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Starts a session on topic 1 with a target of two turns. Starting costs 5 credits, as the
    // balance checks below show.
    Json start(const std::string& mode = "guided") const
    {
        const Answer answer = post("/learning/speaking/start", {{"topic_id", 1}, {"mode", mode}, {"target_turns", 2}});
        EXPECT_EQ(answer.status, 200) << answer.raw;
        return answer.body["data"];
    }

    // Builds the session path without the api prefix. The fixture's post() takes it as it is,
    // while the direct server and client calls wrap it in api().
    std::string path(std::int64_t id, const char* action) const
    {
        return "/learning/speaking/" + std::to_string(id) + "/" + action;
    }

    // A typed turn. The text is Json so that lines which are not strings can be sent.
    Answer say(std::int64_t id, const Json& text) const { return post(path(id, "turn"), {{"text", text}}); }

    // Uploads a recording as the multipart "audio" field with a WAV file name and type, under the
    // token in `as`, so a stranger's upload can be tried too.
    Answer sendRecording(std::int64_t id, const std::string& wav, const std::string& as) const
    {
        const httplib::MultipartFormDataItems items{{"audio", wav, "quelm_speak_1.wav", "audio/x-wav"}};
        return answerOf(server->client().Post(api(path(id, "turn")), {{"Authorization", "Bearer " + as}}, items));
    }

    // Speech synthesised by espeak-ng, as 16 kHz mono 16-bit PCM.
    std::string spoken(const std::string& sentence) const
    {
        // espeak-ng writes its own WAV, and sox converts it to 16 kHz mono 16-bit. The sentence
        // sits inside single quotes in a shell command, so it must not contain a single quote
        // itself.
        const auto raw = folder / "raw.wav", wav = folder / "speech.wav";
        const std::string synthesise = "espeak-ng -v en-us+f2 -s 160 -w '" + raw.string() + "' '" + sentence + "'";
        const std::string resample = "sox '" + raw.string() + "' -r 16000 -c 1 -b 16 '" + wav.string() + "'";
        EXPECT_EQ(std::system(synthesise.c_str()), 0);
        EXPECT_EQ(std::system(resample.c_str()), 0);
        return fileBytes(wav);
    }

    // Per-test scratch directory, set in SetUp.
    std::filesystem::path folder;
};

} // namespace

// Guided, then free: every line gets the partner's answer and its corrections; the score
// counts the turns, the sentences that parse and the topic words used.
TEST_F(Speaking, aConversationIsCorrectedAnsweredAndScored)
{
    // A fresh session already holds one turn: the partner's opening line on the topic.
    const Json session = start();
    const std::int64_t id = session["id"];
    EXPECT_FALSE(session["scenario_title"].get<std::string>().empty());
    EXPECT_EQ(session["target_turns"], 2);
    ASSERT_EQ(session["turns"].size(), 1u);
    EXPECT_EQ(session["turns"][0]["role"], "assistant");
    EXPECT_NE(session["turns"][0]["text"].get<std::string>().find("breakfast"), std::string::npos);

    // Leading and trailing spaces are trimmed from the stored text, and the one misspelling yields
    // exactly one word-level correction.
    const Answer first = say(id, "  I usualy eat cereal for breakfast. ");
    ASSERT_EQ(first.status, 200) << first.raw;
    EXPECT_EQ(first.body["data"]["user_text"], "I usualy eat cereal for breakfast.");
    EXPECT_NE(first.body["data"]["assistant_text"].get<std::string>().find("?"), std::string::npos)
        << "the guided partner asks on: " << first.raw;
    const Json& corrections = first.body["data"]["corrections"];
    ASSERT_EQ(corrections.size(), 1u) << first.raw;
    EXPECT_EQ(corrections[0]["original"], "usualy");
    EXPECT_EQ(corrections[0]["suggestion"], "usually");

    // A grammar error is reported against the whole sentence and comes with an explanation.
    const Answer broken = say(id, "He go to school yesterday.");
    ASSERT_EQ(broken.status, 200) << broken.raw;
    ASSERT_EQ(broken.body["data"]["corrections"].size(), 1u) << broken.raw;
    EXPECT_EQ(broken.body["data"]["corrections"][0]["original"], "He go to school yesterday.");
    EXPECT_FALSE(broken.body["data"]["corrections"][0]["explanation"].get<std::string>().empty());

    ASSERT_EQ(post(path(id, "switch-mode"), {{"mode", "free"}}).status, 200);
    const Answer free = say(id, "My favorite drink is coffee.");
    ASSERT_EQ(free.status, 200) << free.raw;
    EXPECT_TRUE(free.body["data"]["corrections"].empty()) << free.raw;
    EXPECT_FALSE(free.body["data"]["assistant_text"].get<std::string>().empty());
    // Starting costs 5 and each of the three turns costs 2, giving 1000 - 11 = 989. Switching mode
    // costs nothing.
    EXPECT_EQ(balance(), 1000 - 5 - 3 * 2);

    // Finishing costs 15 more, bringing the balance to 974.
    const Answer finished = post(path(id, "finish"), Json::object());
    ASSERT_EQ(finished.status, 200) << finished.raw;
    const Json& result = finished.body["data"];
    EXPECT_EQ(result["mode"], "free");
    const Json& feedback = result["ai_feedback"];
    // Three user turns were taken although the target was two, and two of the three sentences are
    // expected to parse.
    EXPECT_EQ(feedback["turns_taken"], 3);
    EXPECT_EQ(feedback["sentences_total"], 3);
    EXPECT_EQ(feedback["sentences_parsed"], 2);
    EXPECT_NE(feedback["topic_words_used"].dump().find("breakfast"), std::string::npos) << feedback.dump();
    // All turns (4), two of three sentences (2), words used: breakfast, cereal and more (up to 3).
    EXPECT_GE(result["score"].get<double>(), 7.0) << result.dump();
    EXPECT_LE(result["score"].get<double>(), 9.0) << result.dump();
    EXPECT_FALSE(feedback["overall_comment"].get<std::string>().empty());
    // Seven turns in all: the opening line, then three user lines, each followed by the partner's
    // answer.
    EXPECT_EQ(result["turns"].size(), 7u);
    EXPECT_EQ(balance(), 1000 - 5 - 3 * 2 - 15);

    // A second finish returns the stored score without charging again, and the finished session
    // refuses further turns with 400.
    const Answer again = post(path(id, "finish"), Json::object());
    EXPECT_EQ(again.body["data"]["score"], result["score"]) << "the result stands, free of charge";
    EXPECT_EQ(balance(), 1000 - 5 - 3 * 2 - 15);
    EXPECT_EQ(say(id, "One more thing.").status, 400);
    const Json progress = server->get(api("/learning/topics/1/"), token).body["data"]["progress"];
    // Only one completion is counted, even though finish was called twice.
    EXPECT_EQ(progress["speakings_completed"], 1);
}

TEST_F(Speaking, aRecordedTurnIsTranscribed)
{
    // A spoken turn costs 2, like a typed one, on top of the 5 for starting.
    const std::int64_t id = start()["id"];
    const Answer heard = sendRecording(id, spoken("I would like a cup of coffee"), token);
    ASSERT_EQ(heard.status, 200) << heard.raw;
    // Padding with spaces and turning periods into spaces lets each word be found as " word ".
    // That way "coffee." still matches, and "a" does not match inside another word.
    std::string text = " " + heard.body["data"]["user_text"].get<std::string>() + " ";
    std::replace(text.begin(), text.end(), '.', ' ');
    int found = 0;
    for (const char* word : {"I", "would", "like", "a", "cup", "of", "coffee"})
        found += text.find(std::string(" ") + word + " ") != std::string::npos ? 1 : 0;
    // Recognition may miss some words, so five of the seven are enough.
    EXPECT_GE(found, 5) << "heard: " << text;
    EXPECT_TRUE(heard.body["data"]["corrections"].empty()) << "a well-heard line needs no correction: " << heard.raw;
    EXPECT_EQ(balance(), 1000 - 5 - 2);
}

TEST_F(Speaking, othersSessionsAreRefused)
{
    // A stranger gets 404 for every action on the session — typed turn, mode switch, finish and
    // upload — as if the session did not exist.
    const std::int64_t id = start()["id"];
    const std::string stranger = server->registerUser("stranger-" + email).first;
    EXPECT_EQ(server->post(api(path(id, "turn")), {{"text", "Hello there."}}, stranger).status, 404);
    EXPECT_EQ(server->post(api(path(id, "switch-mode")), {{"mode", "free"}}, stranger).status, 404);
    EXPECT_EQ(server->post(api(path(id, "finish")), Json::object(), stranger).status, 404);
    EXPECT_EQ(sendRecording(id, spoken("hello"), stranger).status, 404);
}

TEST_F(Speaking, recordingsAndLinesItCannotTakeAreRefusedWithoutCharge)
{
    const std::int64_t id = start()["id"];
    // Starting charged 5. Resetting the balance to 1000 afterwards makes any later charge show
    // against 1000.
    setBalance(1000);
    const auto tenMinutes = folder / "long.wav";
    // 600 seconds of 8 kHz mono 16-bit silence is 8000 × 2 × 600 = 9,600,000 bytes of samples,
    // which must be refused as too large (413).
    ASSERT_EQ(std::system(("sox -n -r 8000 -c 1 -b 16 '" + tenMinutes.string() + "' trim 0 600").c_str()), 0);
    const auto silence = folder / "silence.wav";
    // One second of 16 kHz silence. Its first 44 bytes, the length of a plain WAV header, give a
    // file with a header and no samples.
    ASSERT_EQ(std::system(("sox -n -r 16000 -c 1 -b 16 '" + silence.string() + "' trim 0 1").c_str()), 0);
    struct Recording {
        const char* what;
        std::string wav;
        int status;
    };
    // Each case pairs an upload with its expected refusal: unreadable or sampleless data gives
    // 400, ten minutes gives 413, and readable audio with no speech gives 422. Each refusal must
    // carry a message.
    const Recording recordings[]{{"empty", "", 400},
                                 {"garbage", std::string(4000, '\x7f'), 400},
                                 {"a header only", fileBytes(silence).substr(0, 44), 400},
                                 {"ten minutes", fileBytes(tenMinutes), 413},
                                 {"silence", fileBytes(silence), 422}};
    for (const Recording& recording : recordings) {
        const Answer answer = sendRecording(id, recording.wav, token);
        EXPECT_EQ(answer.status, recording.status) << recording.what << ": " << answer.raw;
        EXPECT_FALSE(answer.body["message"].get<std::string>().empty()) << recording.what;
    }
    // Emoji alone, blank text, a number and a 2000-character line are all refused as typed turns.
    const Json lines[]{"🎉🎉🎉", "   ", 42, std::string(2000, 'a')};
    for (const Json& line : lines)
        EXPECT_EQ(say(id, line).status, 400) << line.dump().substr(0, 40);
    EXPECT_EQ(post(path(id, "switch-mode"), {{"mode", "loud"}}).status, 400);
    // Finishing is refused while no turn has been accepted.
    EXPECT_EQ(post(path(id, "finish"), Json::object()).status, 400) << "nothing said yet";
    EXPECT_EQ(post("/learning/speaking/start", {{"topic_id", 1}, {"mode", "loud"}}).status, 400);
    // A target of 1000 turns is out of range, and an unknown topic gives 404.
    EXPECT_EQ(post("/learning/speaking/start", {{"topic_id", 1}, {"target_turns", 1000}}).status, 400);
    EXPECT_EQ(post("/learning/speaking/start", {{"topic_id", 99999999}}).status, 404);
    EXPECT_EQ(balance(), 1000) << "refused and unheard turns cost nothing";
}

// Finishes of one session sent side by side, as a retried or doubled request makes them: one pays
// and is stored, every one answers with that result.
TEST_F(Speaking, finishesSentTogetherPayOnce)
{
    const std::int64_t id = start()["id"];
    ASSERT_EQ(say(id, "I like coffee with milk.").status, 200);
    const int before = balance();

    // Four finishes of the same session. answers is sized before the threads start, so the
    // references the threads hold stay valid.
    constexpr int finishes = 4;
    std::vector<Answer> answers(finishes);
    // The latch holds each thread until all four have arrived, so the requests leave as close
    // together as possible.
    std::latch ready(finishes);
    std::vector<std::thread> senders;
    for (Answer& answer : answers) {
        senders.emplace_back([this, id, &ready, &answer] {
            ready.arrive_and_wait();
            answer = post(path(id, "finish"), Json::object());
        });
    }
    for (std::thread& sender : senders)
        sender.join();

    for (const Answer& answer : answers) {
        ASSERT_EQ(answer.status, 200) << answer.raw;
        // All four answers must carry the same score, and the balance must drop by a single charge
        // of 15.
        EXPECT_EQ(answer.body["data"]["score"], answers.front().body["data"]["score"]);
    }
    EXPECT_EQ(balance(), before - 15);
    const Json progress = server->get(api("/learning/topics/1/"), token).body["data"]["progress"];
    EXPECT_EQ(progress["speakings_completed"], 1);
}
