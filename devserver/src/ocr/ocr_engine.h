#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace tesseract {
class TessBaseAPI;
}

namespace devserver {

// Reads the text of a captured screen region with Tesseract, as one block of text (automatic
// page layout finds nothing in a single line). English and Simplified Chinese models are loaded
// once, on first use; one recognition runs at a time. The English reading is kept when
// Tesseract is sure of it, otherwise the more confident of the two readings wins.
class OcrEngine {
public:
    // Callers refuse larger images (see declaredPixelCount) before reading: decoding is the whole
    // image in memory, and recognition holds the engine. A screen region of an 8K display is 33
    // million pixels.
    static constexpr std::uint64_t largestImagePixels = 40'000'000;

    explicit OcrEngine(std::string tessdataDir = {});
    ~OcrEngine();

    // The text found, with the spaces Tesseract puts between Chinese characters removed.
    // Throws std::runtime_error when the models cannot be loaded.
    std::string read(const std::string& imageBytes);

private:
    struct Reading {
        std::string text;
        int confidence;
    };
    Reading readWith(tesseract::TessBaseAPI& engine, const std::string& imageBytes);
    void loadModels();

    std::string _tessdataDir;
    std::mutex _mutex;
    std::unique_ptr<tesseract::TessBaseAPI> _english;
    std::unique_ptr<tesseract::TessBaseAPI> _chinese;
};

} // namespace devserver
