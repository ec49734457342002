/*
 * Turns the server's feedback object into WritingFeedback whatever its shape: a non-object yields
 * an all-empty review, and a missing or wrongly typed member becomes an empty string or list.
 */
#include "pages/learning/writing/writing_feedback.h"

namespace {

// A missing member reads as an empty string, which the result view treats as an absent section or
// blank line.
QString memberText(const Json& object, const char* key)
{
    return jsonMemberText(object, key).value_or(QString());
}

// The member when it is a list; an empty list otherwise.
const Json& listMember(const Json& object, const char* key)
{
    // A function-local static, so the returned reference stays valid after the call, unlike a
    // reference to a temporary.
    static const Json empty = Json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

} // namespace

WritingFeedback WritingFeedback::fromJson(const Json& feedback)
{
    WritingFeedback review;
    if (!feedback.is_object())
        return review;
    review.overallComment = memberText(feedback, "overall_comment");
    for (const Json& item : listMember(feedback, "strengths"))
        review.strengths.append(jsonTextForm(item));
    for (const Json& item : listMember(feedback, "grammar_errors"))
        review.grammarErrors.append({memberText(item, "original"), memberText(item, "correction"),
                                     memberText(item, "explanation")});
    for (const Json& item : listMember(feedback, "vocabulary_suggestions"))
        review.vocabularySuggestions.append({memberText(item, "original"),
                                             memberText(item, "suggestion"),
                                             memberText(item, "reason")});
    review.structureFeedback = memberText(feedback, "structure_feedback");
    review.improvedVersion = memberText(feedback, "improved_version");
    return review;
}
