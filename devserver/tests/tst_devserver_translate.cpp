// Translation as the client sees it: real dictionary words for English and Chinese, fields by
// detail level, charges and refunds, the cloud history, and OCR of images rendered here.
#include "support/test_server.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

// environ is passed to posix_spawnp so that convert runs with the test's environment, including
// PATH.
extern char** environ;

using namespace devserver;

namespace {

// One CJK font lets the same renderer draw both Latin and Chinese text.
const char* const cjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Renders one line of black text on white with ImageMagick (argument vector, no shell).
std::string renderedLine(const std::string& text, const std::filesystem::path& file)
{
    // Draws the text in 42-point type on a 900×90 white canvas, with the baseline 62 pixels down
    // and 10 in. The text is passed as one argument and reaches convert unchanged.
    std::vector<std::string> arguments{"convert", "-size", "900x90", "xc:white", "-font", cjkFont,
                                       "-pointsize", "42", "-fill", "black", "-annotate", "+10+62",
                                       text, file.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // If convert cannot be started or waited for, or exits non-zero, the result is an empty
    // string, which callers check.
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0
        || waitpid(pid, &status, 0) != pid || status != 0)
        return {};
    // The rendered file is read back whole as bytes.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

// A blank image in one of Leptonica's formats: a few kilobytes that decode to `width` x `height`.
std::string blankImage(int width, int height, int depth, l_int32 format)
{
    // pixCreate gives zero-valued pixels. Encoded, such a blank image stays small while its header
    // still states the full size.
    PIX* pix = pixCreate(width, height, depth);
    l_uint8* data = nullptr;
    std::size_t size = 0;
    // Encoding is tried only when the image was created. On any failure the result is empty, and
    // the test's empty check names the format.
    const bool written = pix && pixWriteMem(&data, &size, pix, format) == 0;
    pixDestroy(&pix);
    // The encoded bytes are copied before lept_free releases Leptonica's buffer.
    std::string bytes = written ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
    lept_free(data);
    return bytes;
}

std::string bigEndian32(std::uint32_t value)
{
    // Four bytes, most significant first: 13 becomes 00 00 00 0D.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string littleEndian32(std::uint32_t value)
{
    // Four bytes, least significant first, as RIFF and WebP fields are stored.
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

// A PNG that says it has `width` x `height` pixels, with no image data between its header and
// its end.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    // IHDR data is a four-byte width and height plus five one-byte fields, 13 bytes in all,
    // matching the length written before it.
    const std::string header = "IHDR" + bigEndian32(width) + bigEndian32(height) + std::string("\x08\x00\x00\x00\x00", 5);
    // After the signature come the IHDR chunk and a zero CRC, then an empty IEND chunk with a zero
    // CRC. No image data chunk lies between them.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + header + bigEndian32(0) + bigEndian32(0) + "IEND"
           + bigEndian32(0);
}

// A lossless WebP whose header says `width` x `height` pixels, with no image data after it.
std::string webpHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    // VP8L stores width − 1 and height − 1 in 14 bits each after a one-byte signature; for 8000 ×
    // 5001 that is 7999 | 5000 << 14. The chunk length of 5 covers those five bytes, and the
    // trailing zero pads the odd-length chunk to an even size.
    const std::string header = "VP8L" + littleEndian32(5) + "\x2f" + littleEndian32((width - 1) | (height - 1) << 14) + '\0';
    // The RIFF size counts "WEBP" plus the 14-byte chunk: 4 + 14 = 18.
    return "RIFF" + littleEndian32(static_cast<std::uint32_t>(4 + header.size())) + "WEBP" + header;
}

// Returns the first word whose original matches, or nullptr. The pointer refers into the answer's
// body and is valid only while that Answer lives.
const Json* wordCalled(const Answer& answer, const std::string& original)
{
    for (const Json& word : answer.body["data"]["words"]) {
        if (word["original"] == original)
            return &word;
    }
    return nullptr;
}

class Translate : public testing::Test {
protected:
    // One server, with preloadDictionaries set, serves the whole suite; each test keeps to itself
    // through its own account.
    static void SetUpTestSuite()
    {
        ServerOptions options = TestServer::defaultOptions();
        options.preloadDictionaries = true;
        server = std::make_unique<TestServer>(options);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        // Each test registers an account named after the test and sets it to 1000 credits, so
        // charges in one test never show in another.
        const std::string email = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "@example.com";
        token = server->registerUser(email).first;
        setBalance(email, 1000);
        this->email = email;
    }

    static void setBalance(const std::string& email, int balance)
    {
        // The development credits endpoint is called without a token.
        ASSERT_EQ(server->post("/__dev/credits", {{"email", email}, {"balance", balance}}).status, 200);
    }

    // filter_level defaults to "none". The detail level decides the fields returned and the
    // charge: 5 for low or medium and 15 for high, as the tests below show.
    Answer translateText(const std::string& text, const std::string& detail, const std::string& filter = "none") const
    {
        return server->post(api("/translate/text"), {{"text", text}, {"detail_level", detail}, {"filter_level", filter}},
                            token);
    }

    Answer translateImage(const std::string& bytes, const std::string& detail = "low") const
    {
        // The image goes as the multipart "image" file with a generic content type, so the server
        // must tell the format from the bytes. The two levels are sent as plain fields.
        const httplib::MultipartFormDataItems form{{"image", bytes, "screenshot-1.png", "application/octet-stream"},
                                                   {"filter_level", "none", "", ""},
                                                   {"detail_level", detail, "", ""}};
        return answerOf(server->client().Post(api("/translate/"), {{"Authorization", "Bearer " + token}}, form));
    }

    // Reads the current balance from the credit info endpoint.
    int balance() const { return server->get(api("/auth/credit/info"), token).body["data"]["credit_balance"]; }

    static std::unique_ptr<TestServer> server;
    std::string token;
    std::string email;
};

// Storage for the suite's server, created in SetUpTestSuite and released in TearDownTestSuite.
std::unique_ptr<TestServer> Translate::server;

} // namespace

TEST_F(Translate, englishSentenceGivesChineseWordsWithIpaAndPhrases)
{
    // Medium detail gives translation, part of speech and IPA but no example, and charges 5.
    const Answer answer = translateText("She took off her coat and ate an apple.", "medium");
    ASSERT_EQ(answer.status, 200) << answer.raw;
    EXPECT_EQ(answer.body["code"], 200);

    const Json* apple = wordCalled(answer, "apple");
    ASSERT_TRUE(apple) << answer.raw;
    EXPECT_NE((*apple)["translation"].get<std::string>().find("苹果"), std::string::npos);
    EXPECT_EQ((*apple)["pos"], "n.");
    EXPECT_EQ((*apple)["phonetic"].get<std::string>().front(), '/');
    EXPECT_EQ((*apple)["is_phrase"], false);
    EXPECT_FALSE(apple->contains("example")) << "examples only at the high level";

    // "took off" comes back as a phrase entry alongside the single words.
    const Json* tookOff = wordCalled(answer, "took off");
    ASSERT_TRUE(tookOff) << answer.raw;
    EXPECT_EQ((*tookOff)["is_phrase"], true);
    EXPECT_EQ((*tookOff)["pos"], "v.");
    EXPECT_EQ(balance(), 1000 - 5);
}

TEST_F(Translate, aPhraseNeedsATranslationAndTheSenseTheSentenceUses)
{
    // A phrase is listed only when it has a translation and the sentence uses that sense, so "walk
    // in" must not come from this sentence while "walk" stays.
    const Answer answer = translateText("let's go for a walk in the park", "low");
    ASSERT_EQ(answer.status, 200) << answer.raw;
    EXPECT_FALSE(wordCalled(answer, "walk in")) << answer.raw;
    EXPECT_TRUE(wordCalled(answer, "walk")) << answer.raw;
    for (const Json& word : answer.body["data"]["words"]) {
        if (word["is_phrase"] == true) {
            EXPECT_FALSE(word["translation"].get<std::string>().empty()) << word.dump();
        }
    }
}

TEST_F(Translate, chineseSentenceIsSegmentedWithPinyinAndDetailDecidesTheFields)
{
    // Chinese is segmented into words in order, leaving out the final punctuation. High detail
    // adds pinyin, part of speech and an example, and costs 15.
    const Answer high = translateText("我喜欢吃苹果。", "high");
    ASSERT_EQ(high.status, 200) << high.raw;
    std::vector<std::string> originals;
    for (const Json& word : high.body["data"]["words"])
        originals.push_back(word["original"]);
    EXPECT_EQ(originals, (std::vector<std::string>{"我", "喜欢", "吃", "苹果"}));
    const Json& apple = *wordCalled(high, "苹果");
    EXPECT_EQ(apple["translation"], "apple");
    EXPECT_EQ(apple["phonetic"], "píngguǒ");
    EXPECT_TRUE(apple.contains("example"));
    EXPECT_EQ((*wordCalled(high, "喜欢"))["pos"], "v.");
    EXPECT_EQ(balance(), 1000 - 15);

    // At low detail each word keeps only translation and is_phrase.
    const Answer low = translateText("我喜欢吃苹果。", "low");
    for (const Json& word : low.body["data"]["words"]) {
        EXPECT_FALSE(word.contains("phonetic") || word.contains("pos") || word.contains("example")) << word.dump();
        EXPECT_TRUE(word.contains("translation") && word.contains("is_phrase"));
    }
}

TEST_F(Translate, simpleFilterLeavesOutStopWordsAndParticles)
{
    // The simple filter drops function words in either language and keeps the content words.
    const Answer english = translateText("The cat is on the mat", "low", "simple");
    EXPECT_FALSE(wordCalled(english, "The") || wordCalled(english, "is") || wordCalled(english, "on"));
    EXPECT_TRUE(wordCalled(english, "cat") && wordCalled(english, "mat"));
    const Answer chinese = translateText("我的猫", "low", "simple");
    EXPECT_FALSE(wordCalled(chinese, "的"));
    EXPECT_TRUE(wordCalled(chinese, "猫"));
}

TEST_F(Translate, aLongChineseWordAloneAlsoGivesItsParts)
{
    // A four-character idiom on its own comes back as a phrase plus at least one more entry.
    const Answer answer = translateText("一心一意", "low");
    ASSERT_TRUE(wordCalled(answer, "一心一意"));
    EXPECT_EQ((*wordCalled(answer, "一心一意"))["is_phrase"], true);
    EXPECT_GE(answer.body["data"]["words"].size(), 2u);
}

TEST_F(Translate, shortCreditsAnswer402AndFailuresAreRefunded)
{
    // 14 credits is one short of the 15 a high-detail request costs, so it is refused and nothing
    // is charged.
    setBalance(email, 14);
    const Answer refused = translateText("apple", "high");
    EXPECT_EQ(refused.status, 402);
    EXPECT_EQ(refused.body["code"], 402);
    EXPECT_EQ(refused.body["data"]["required"], 15);
    EXPECT_EQ(refused.body["data"]["balance"], 14);
    EXPECT_EQ(balance(), 14);

    // Text with no words is charged 5 at low detail and then refunded, so the balance stays at 14.
    // The ledger, newest first, shows the refund of 5 above the charge of −5.
    const Answer nothing = translateText("!!! 123 ...", "low");
    EXPECT_EQ(nothing.status, 422);
    EXPECT_FALSE(nothing.body["message"].get<std::string>().empty());
    EXPECT_EQ(balance(), 14) << "charged and refunded";
    const Json items = server->get(api("/auth/credit/ledger"), token).body["data"]["items"];
    EXPECT_EQ(items[0]["transaction_type"], "refund");
    EXPECT_EQ(items[0]["amount"], 5);
    EXPECT_EQ(items[1]["amount"], -5);

    // Without a token the request is refused with 401.
    EXPECT_EQ(server->post(api("/translate/text"), {{"text", "apple"}}).status, 401);
}

TEST_F(Translate, successesJoinTheCloudHistoryWithTheirImage)
{
    // One text translation and one image translation. The history lists newest first, so the image
    // record is records[0].
    translateText("I like ice cream", "low");
    const auto image = renderedLine("Take off your coat", testing::TempDir() + "history.png");
    ASSERT_FALSE(image.empty()) << "ImageMagick could not render the test image";
    ASSERT_EQ(translateImage(image).status, 200);

    const Answer history = server->get(api("/history/?page=1&size=20"), token);
    const Json& records = history.body["data"]["records"];
    ASSERT_EQ(history.body["data"]["total"], 2);
    EXPECT_TRUE(records[1]["result_json"]["words"].is_array());
    // The text record has no image field. The image record's path starts with /media/ and serves
    // back exactly the uploaded bytes, fetched without a token.
    EXPECT_FALSE(records[1].contains("image"));
    const std::string imagePath = records[0]["image"];
    EXPECT_EQ(imagePath.rfind("/media/", 0), 0u);
    EXPECT_EQ(server->get(imagePath).raw, image);
    // The keyword search matches "ice cream" despite the different case.
    EXPECT_EQ(server->get(api("/history/?keyword=CREAM"), token).body["data"]["total"], 1);
}

TEST_F(Translate, screenshotsAreReadInEnglishAndChinese)
{
    const Answer english = translateImage(renderedLine("Take off your coat", testing::TempDir() + "en.png"), "medium");
    ASSERT_EQ(english.status, 200) << english.raw;
    EXPECT_TRUE(wordCalled(english, "coat")) << english.raw;
    EXPECT_TRUE(wordCalled(english, "Take off")) << english.raw;

    const Answer chinese = translateImage(renderedLine("今天天气很好", testing::TempDir() + "zh.png"));
    ASSERT_EQ(chinese.status, 200) << chinese.raw;
    EXPECT_TRUE(wordCalled(chinese, "今天") && wordCalled(chinese, "天气")) << chinese.raw;

    // A body that is not an image is refused before any charge. A blank rendered image is read,
    // yields no text, and is charged and refunded with 422.
    const int before = balance();
    const Answer notImage = translateImage("just some text, not a picture");
    EXPECT_EQ(notImage.status, 400);
    EXPECT_EQ(balance(), before) << "refused before charging";
    const Answer blank = translateImage(renderedLine(" ", testing::TempDir() + "blank.png"));
    EXPECT_EQ(blank.status, 422);
    EXPECT_EQ(balance(), before) << "charged and refunded";
}

// Decoding is the whole image in memory and recognition holds the one engine: an image larger
// than 40 megapixels (an 8K screen is 33) is refused from its header, before any charge.
TEST_F(Translate, imagesBeyondTheLargestScreenAreRefusedBeforeCharging)
{
    // 8000 × 5001 = 40,008,000 pixels, just over the 40-megapixel limit. The header-only PNG is
    // 100000 × 100000, ten gigapixels.
    constexpr int width = 8000, height = 5001;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[]{
        {"png", blankImage(width, height, 1, IFF_PNG)},
        {"jpeg", blankImage(width, height, 8, IFF_JFIF_JPEG)},
        {"tiff", blankImage(width, height, 1, IFF_TIFF_G4)},
        {"bmp", blankImage(width, height, 1, IFF_BMP)},
        {"gif", blankImage(width, height, 1, IFF_GIF)},
        {"webp header", webpHeaderOnly(width, height)},
        {"png header of ten gigapixels", pngHeaderOnly(100000, 100000)},
    };
    for (const Case& image : cases) {
        ASSERT_FALSE(image.bytes.empty()) << image.name;
        const Answer answer = translateImage(image.bytes);
        EXPECT_EQ(answer.status, 413) << image.name << ": " << answer.raw;
        EXPECT_NE(answer.body.value("message", "").find("40 megapixels"), std::string::npos) << answer.raw;
    }
    // The ledger's newest item must still be the adjustment made in SetUp, which shows no charge
    // or refund took place.
    EXPECT_EQ(balance(), 1000);
    const Json ledger = server->get(api("/auth/credit/ledger"), token).body["data"]["items"];
    EXPECT_EQ(ledger[0]["transaction_type"], "adjustment") << "nothing was charged and refunded: " << ledger.dump();
}
