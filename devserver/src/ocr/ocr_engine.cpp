/*
 * Recognises text in an in-memory image with two Tesseract engines, English and Simplified
 * Chinese, which are created on the first read and guarded by one mutex. read tries English first
 * and runs Chinese only when the English reading is empty or below the threshold. Each reading
 * decodes the bytes with Leptonica, takes the UTF-8 text and the mean confidence, and clears the
 * engine. It then turns line breaks into spaces and drops the spaces next to Han characters.
 */
#include "ocr/ocr_engine.h"

#include "core/utf8.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <stdexcept>

namespace devserver {

namespace {

// Mean confidence, on Tesseract's 0–100 scale, at or above which a non-empty English reading is
// returned without trying Chinese.
constexpr int confidentEnglish = 80;

struct PixDeleter {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};

// Tesseract separates Chinese characters with spaces; a space stays only where a Latin word
// meets another one.
std::string withoutSpacesBetweenHan(const std::string& text)
{
    const auto chars = decodeUtf8(text);
    std::string result;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const bool space = chars[i].codePoint == ' ';
        // A space is dropped only when it has a character on both sides and either one is Han,
        // e.g. "中 文" becomes "中文" and "中 word" becomes "中word"; leading and trailing spaces are
        // left for trimmed.
        if (space && i > 0 && i + 1 < chars.size()
            && (isHan(chars[i - 1].codePoint) || isHan(chars[i + 1].codePoint)))
            continue;
        result.append(text, chars[i].offset, chars[i].length);
    }
    return trimmed(result);
}

} // namespace

OcrEngine::OcrEngine(std::string tessdataDir)
    : _tessdataDir(std::move(tessdataDir))
{
}

OcrEngine::~OcrEngine()
{
    if (_english)
        _english->End();
    if (_chinese)
        _chinese->End();
}

void OcrEngine::loadModels()
{
    // An empty directory is passed as null, so Tesseract looks in its default data location.
    const char* dir = _tessdataDir.empty() ? nullptr : _tessdataDir.c_str();
    auto english = std::make_unique<tesseract::TessBaseAPI>();
    auto chinese = std::make_unique<tesseract::TessBaseAPI>();
    // Both engines are built in locals and moved into the members only after both load. A failed
    // load leaves _english null, so the next read tries again.
    if (english->Init(dir, "eng") != 0 || chinese->Init(dir, "chi_sim") != 0)
        throw std::runtime_error("Tesseract could not load its English and Chinese models");
    for (tesseract::TessBaseAPI* engine : {english.get(), chinese.get()}) {
        engine->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
        // Its progress notes ("Estimating resolution ...") would fill the server's console.
        engine->SetVariable("debug_file", "/dev/null");
    }
    _english = std::move(english);
    _chinese = std::move(chinese);
}

OcrEngine::Reading OcrEngine::readWith(tesseract::TessBaseAPI& engine, const std::string& imageBytes)
{
    std::unique_ptr<Pix, PixDeleter> pix(
        pixReadMem(reinterpret_cast<const l_uint8*>(imageBytes.data()), imageBytes.size()));
    if (!pix)
        throw std::invalid_argument("not an image");
    engine.SetImage(pix.get());
    const std::unique_ptr<char[]> text(engine.GetUTF8Text());
    Reading reading{text ? std::string(text.get()) : std::string(), engine.MeanTextConf()};
    // Clear runs before pix is destroyed at the end of this function, so the engine no longer
    // refers to that image.
    engine.Clear();
    for (char& c : reading.text) {
        if (c == '\n')
            c = ' ';
    }
    reading.text = withoutSpacesBetweenHan(reading.text);
    return reading;
}

std::string OcrEngine::read(const std::string& imageBytes)
{
    std::lock_guard lock(_mutex);
    if (!_english)
        loadModels();
    const Reading english = readWith(*_english, imageBytes);
    if (english.confidence >= confidentEnglish && !english.text.empty())
        return english.text;
    const Reading chinese = readWith(*_chinese, imageBytes);
    return chinese.confidence > english.confidence ? chinese.text : english.text;
}

} // namespace devserver
