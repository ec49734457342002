// Pure pieces whose faults would not show clearly through HTTP: token signing, password
// hashing, pinyin tone marks, where an installed server finds its data, counting characters
// without decoding and reading an image's size from its header.
#include "accounts/password_hash.h"
#include "app/server_options.h"
#include "core/utf8.h"
#include "dictionary/pinyin.h"
#include "ocr/image_size.h"
#include "tokens/base64url.h"
#include "tokens/jwt.h"

#include <gtest/gtest.h>
#include <leptonica/allheaders.h>

#include <fstream>

using namespace devserver;

namespace {

// One 32-character key is used both to sign and to verify, so any failure below comes from the
// token or the key passed in.
const std::string secret = "0123456789abcdef0123456789abcdef";

// Keeps the header and signature and swaps only the middle segment. For "h.p.s", first is 1 and
// last is 3, giving "h." + encoded payload + ".s". The old signature then no longer covers the new
// payload.
std::string withPayload(const std::string& token, const std::string& payloadJson)
{
    const auto first = token.find('.');
    const auto last = token.rfind('.');
    return token.substr(0, first + 1) + base64UrlEncode(payloadJson) + token.substr(last);
}

} // namespace

TEST(Jwt, acceptsOnlyItsOwnUntamperedHs256Tokens)
{
    // The exp value lies well past the present, so expiry cannot be why a later check fails.
    const std::string token = signJwt({{"sub", "7"}, {"exp", 2000000000}}, secret);
    const auto claims = verifiedJwtClaims(token, secret);
    ASSERT_TRUE(claims);
    EXPECT_EQ((*claims)["sub"], "7");

    EXPECT_FALSE(verifiedJwtClaims(token, "another secret of the same length!"));
    EXPECT_FALSE(verifiedJwtClaims(withPayload(token, R"({"sub":"8","exp":2000000000})"), secret));
    // A well-formed token that claims the "none" algorithm and has an empty signature must still
    // be refused.
    const std::string unsigned_ = base64UrlEncode(R"({"alg":"none","typ":"JWT"})") + "."
                                  + base64UrlEncode(R"({"sub":"7"})") + ".";
    EXPECT_FALSE(verifiedJwtClaims(unsigned_, secret));
    // Cases: empty, only a dot, too few parts, too many parts, and characters outside the
    // base64url alphabet.
    for (const char* garbage : {"", ".", "a.b", "a.b.c.d", "%%%.%%%.%%%"})
        EXPECT_FALSE(verifiedJwtClaims(garbage, secret)) << garbage;
}

TEST(Base64Url, roundTripsEveryLengthAndRefusesForeignCharacters)
{
    std::string bytes;
    // Lengths 0 to 39 cover every remainder modulo 3, so every padding case is tried. Bytes of the
    // form length*37+250 pass through the range above 0x7f.
    for (int length = 0; length < 40; ++length) {
        EXPECT_EQ(base64UrlDecode(base64UrlEncode(bytes)), bytes);
        bytes.push_back(static_cast<char>(length * 37 + 250));
    }
    // '+' belongs only to standard base64, so the url-safe decoder must give an empty optional.
    EXPECT_FALSE(base64UrlDecode("ab+c"));
}

TEST(PasswordHash, matchesOnlyTheSamePasswordAndNeverStoresItInClear)
{
    const std::string stored = hashPassword("correct horse");
    EXPECT_EQ(stored.find("correct horse"), std::string::npos);
    // Two hashes of the same password must differ, since each is made with a fresh salt.
    EXPECT_NE(stored, hashPassword("correct horse")) << "each hash has its own salt";
    EXPECT_TRUE(passwordMatches("correct horse", stored));
    EXPECT_FALSE(passwordMatches("correct horsf", stored));
    // Stored values that are empty, lack fields, name another scheme or carry refused parameters
    // must all give false.
    for (const char* malformed : {"", "scrypt$15$8$1$salt", "md5$x", "scrypt$40$8$1$AAAA$AAAA"})
        EXPECT_FALSE(passwordMatches("correct horse", malformed)) << malformed;
}

class Pinyin : public testing::TestWithParam<std::pair<const char*, const char*>> {
};

TEST_P(Pinyin, marksTheToneVowel)
{
    EXPECT_EQ(pinyinWithToneMarks(GetParam().first), GetParam().second);
}

// The cases cover: tone 5 gives no mark; "u:" becomes ü; capitals are kept; an apostrophe comes
// before a syllable that starts with a vowel; ou marks the o; ui and iu mark the second vowel; an
// erhua r stays attached.
INSTANTIATE_TEST_SUITE_P(Syllables, Pinyin,
                         testing::Values(std::pair{"ping2 guo3", "píngguǒ"}, std::pair{"xi3 huan5", "xǐhuan"},
                                         std::pair{"Xi1 an1", "Xī'ān"}, std::pair{"lu:3 xing2", "lǚxíng"},
                                         std::pair{"gou3", "gǒu"}, std::pair{"shui3", "shuǐ"},
                                         std::pair{"liu2", "liú"}, std::pair{"yi1 dianr3", "yīdiǎnr"},
                                         std::pair{"A quan1 r5", "Aquānr"}));

TEST(InstalledData, isFoundBesideTheProgramOnlyWhenItHoldsAConfiguration)
{
    const auto root = std::filesystem::path(testing::TempDir()) / "quelm-installed-data";
    // Removing the folder first makes the run start from an empty tree.
    std::filesystem::remove_all(root);
    const auto program = root / "bin" / "quelm-devserver";
    // The data folder is placed at the relative path the build defines from the program's folder,
    // normalised so it compares equal to what installedDataDir returns.
    const auto dataDir =
        (program.parent_path() / QUELM_DEVSERVER_INSTALLED_DATA).lexically_normal();
    std::filesystem::create_directories(dataDir);

    EXPECT_FALSE(installedDataDir(program)) << "an empty data folder is not an installation";
    EXPECT_FALSE(installedDataDir({})) << "an unknown program has no installation";
    // A system_config.json is what turns the empty folder into an installation.
    std::ofstream(dataDir / "system_config.json") << "{}";
    EXPECT_EQ(installedDataDir(program), dataDir);
    EXPECT_FALSE(installedDataDir(root / "elsewhere" / "deeper" / "quelm-devserver"));
    std::filesystem::remove_all(root);
}

// The byte length decides most texts without reading them; the answer is always the one decoding
// would give, malformed bytes (one character each) included.
TEST(Utf8, countsCharactersAsDecodingDoes)
{
    // The texts cover empty, ASCII, two-, three- and four-byte characters, bytes that are invalid
    // on their own, a cut-off sequence and a lone trailing lead byte.
    for (const std::string text : {"", "abc", "héllo", "中文字符", "😀😀a", "\xff\xfe\xfd", "a\xe4\xb8", "mixed 中 😀 \xc3"}) {
        EXPECT_EQ(characterCount(text), decodeUtf8(text).size()) << text;
        // Running most up to size+1 checks every threshold, including those past the character
        // count.
        for (std::size_t most = 0; most <= text.size() + 1; ++most)
            EXPECT_EQ(hasMoreCharactersThan(text, most), decodeUtf8(text).size() > most) << text << " " << most;
    }
}

// Every format the server takes, written by Leptonica: the header gives exactly the pixels.
TEST(ImageSize, isReadFromEachFormatsHeader)
{
    struct Format {
        const char* name;
        l_int32 format;
        int depth;
    };
    // Depths suit each writer: G4 needs 1-bit images and webp is written from 32 bits. BMP is
    // tried at both 8 and 1 bits.
    const Format formats[]{{"png", IFF_PNG, 8},      {"jpeg", IFF_JFIF_JPEG, 8}, {"tiff", IFF_TIFF_G4, 1},
                           {"tiff lzw", IFF_TIFF_LZW, 8}, {"bmp", IFF_BMP, 8},   {"bmp of bits", IFF_BMP, 1},
                           {"gif", IFF_GIF, 8},      {"webp", IFF_WEBP, 32}};
    for (const Format& format : formats) {
        PIX* pix = pixCreate(321, 123, format.depth);
        l_uint8* data = nullptr;
        std::size_t size = 0;
        // pixWriteMem returns 0 on success and hands back memory the caller owns, so it is copied
        // and then freed with lept_free.
        ASSERT_EQ(pixWriteMem(&data, &size, pix, format.format), 0) << format.name;
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        lept_free(data);
        pixDestroy(&pix);
        // 321 × 123 = 39483 pixels must come from the header alone.
        EXPECT_EQ(declaredPixelCount(bytes), 321u * 123u) << format.name;
        // Eight bytes are too few for any of these headers to give a size.
        EXPECT_EQ(declaredPixelCount(bytes.substr(0, 8)), std::nullopt) << format.name << ", cut short";
    }
    EXPECT_EQ(declaredPixelCount("not an image at all"), std::nullopt);
}
