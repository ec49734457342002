#include "services/translate/translation_result.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

// Any answer either fails cleanly or gives a result whose stored form reads back to the same
// code, message and words.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the HTTP status, so fallbacks with and without one are both reached.
    const std::optional<int> status =
        data[0] % 4 == 0 ? std::nullopt : std::optional<int>(100 + data[0]);
    const Json answer =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    try {
        const TranslationResult result = TranslationResult::fromJson(answer, status);
        const QString stored = result.toStoredJsonText();
        const TranslationResult readBack =
            TranslationResult::fromJson(parseJsonLenient(stored.toUtf8()));
        if (readBack.code() != result.code() || readBack.message() != result.message() ||
            readBack.words() != result.words() || readBack.toStoredJsonText() != stored)
            std::abort();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
