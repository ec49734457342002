#include "core/json_fields.h"
#include "pages/learning/writing/writing_feedback.h"
#include "services/learning/writing_exercise.h"
#include "services/learning/writing_task.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The task and the review are read leniently: whatever shape they have, they read. Only the
// marked exercise itself may fail, and only with JsonFieldError.
void readTask(const Json& value)
{
    const WritingTask task = WritingTask::fromJson(value);
    if (task.exerciseId && !value.contains("id") && !value.contains("exercise_id"))
        std::abort();
}

void readMarkedEssay(const Json& value)
{
    try {
        const WritingExercise exercise = WritingExercise::fromJson(value);
        const WritingFeedback review =
            WritingFeedback::fromJson(exercise.aiFeedback.value_or(Json()));
        if (!exercise.aiFeedback && !review.overallComment.isEmpty())
            std::abort();
    } catch (const JsonFieldError&) {
    }
    // The review view also meets feedback objects the exercise record never checked.
    WritingFeedback::fromJson(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Json value =
        parseJsonLenient(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    if (value.is_discarded())
        return 0;
    if (data[0] % 2 == 0)
        readTask(value);
    else if (value.is_object())
        readMarkedEssay(value);
    return 0;
}
