/*
 * Fuzzes the speaking readers. The parity of the first byte picks between a whole session and a
 * single turn's reply, and the rest must parse leniently into a JSON object. Each check compares
 * the length of the record's list with the length of the matching JSON array.
 */
#include "core/json_fields.h"
#include "services/learning/speaking_session.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A session either reads or fails with JsonFieldError; a turn's reply always reads.
void readSession(const Json& value)
{
    try {
        const SpeakingSession session = SpeakingSession::fromJson(value);
        const auto turns = value.find("turns");
        // A missing "turns" member, or one that is not an array, counts as zero listed turns.
        const std::size_t listed = turns != value.end() && turns->is_array() ? turns->size() : 0;
        if (std::size_t(session.turns.size()) != listed)
            std::abort();
    } catch (const JsonFieldError&) {
    }
}

void readReply(const Json& value)
{
    // There is no try here, so any JsonFieldError from the reply reader escapes and counts as a
    // fault.
    const SpeakingReply reply = SpeakingReply::fromJson(value);
    const auto corrections = value.find("corrections");
    const std::size_t listed =
        corrections != value.end() && corrections->is_array() ? corrections->size() : 0;
    if (std::size_t(reply.corrections.size()) != listed)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Json value =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    if (!value.is_object())
        return 0;
    // Even first bytes read a session and odd ones read a reply; for example 4 reads a session and
    // 7 reads a reply.
    if (data[0] % 2 == 0)
        readSession(value);
    else
        readReply(value);
    return 0;
}
