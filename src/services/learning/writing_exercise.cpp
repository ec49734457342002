/*
 * Reads a graded essay's ai_feedback object and its score from JSON, each kept optional.
 */
#include "services/learning/writing_exercise.h"

#include "core/json_fields.h"

WritingExercise WritingExercise::fromJson(const Json& json)
{
    return WritingExercise{JsonFields::optionalObject(json, "ai_feedback"),
                           JsonFields::optionalReal(json, "score")};
}
