#include "core/json_fields.h"
#include "services/learning/quiz_marking.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// A comprehension quiz's marking either reads or fails with JsonFieldError; when it reads, it
// holds exactly one verdict per listed result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Json value =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!value.is_object())
        return 0;
    try {
        const QuizMarking marking = QuizMarking::fromJson(value);
        const auto results = value.find("results");
        const std::size_t listed =
            results == value.end() || results->is_null() ? 0 : results->size();
        if (std::size_t(marking.results.size()) != listed)
            std::abort();
    } catch (const JsonFieldError&) {
    }
    return 0;
}
