/*
 * Reads a quiz marking: the score only when present, and every "results" element through
 * QuizResult::fromJson.
 */
#include "services/learning/quiz_marking.h"

#include "services/learning/record_list.h"

QuizMarking QuizMarking::fromJson(const Json& json)
{
    QuizMarking marking;
    marking.score = JsonFields::optionalInteger(json, "score");
    marking.results = recordList<QuizResult>(JsonFields::list(json, "results"), "a quiz result");
    return marking;
}
