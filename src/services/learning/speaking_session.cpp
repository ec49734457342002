/*
 * Reads speaking sessions, their turns and the reply to one turn. SpeakingTurn and SpeakingSession
 * are strict where their members are present and throw on a malformed correction or turn.
 * SpeakingReply ignores anything of the wrong shape.
 */
#include "services/learning/speaking_session.h"

#include "services/learning/record_list.h"

SpeakingTurn SpeakingTurn::fromJson(const Json& json)
{
    SpeakingTurn turn;
    turn.role = JsonFields::string(json, "role", {});
    turn.text = JsonFields::string(json, "text", {});
    const auto corrections = json.find("corrections");
    // An absent or null member leaves corrections empty, which stays distinct from an empty list.
    if (corrections != json.end() && !corrections->is_null()) {
        QList<Json> objects;
        for (const Json& correction : JsonFields::list(json, "corrections"))
            objects.append(JsonFields::object(correction, "a correction"));
        turn.corrections = std::move(objects);
    }
    return turn;
}

SpeakingReply SpeakingReply::fromJson(const Json& json)
{
    SpeakingReply reply;
    reply.userText = jsonMemberText(json, "user_text");
    reply.assistantText = jsonMemberText(json, "assistant_text").value_or(QString());
    // Anything but an object gives a reply with only the two texts.
    if (!json.is_object())
        return reply;
    // Unlike in a turn, corrections of another type are dropped here instead of raising an error.
    if (const auto corrections = json.find("corrections"); corrections != json.end() && corrections->is_array())
        reply.corrections = QList<Json>(corrections->begin(), corrections->end());
    return reply;
}

SpeakingSession SpeakingSession::fromJson(const Json& json)
{
    SpeakingSession session;
    session.id = JsonFields::integer(json, "id", 0);
    session.mode = JsonFields::string(json, "mode", session.mode);
    session.scenarioTitle = JsonFields::string(json, "scenario_title", {});
    session.scenarioDescription = JsonFields::string(json, "scenario_description", {});
    session.targetTurns = JsonFields::integer(json, "target_turns", session.targetTurns);
    if (const auto feedback = json.find("ai_feedback"); feedback != json.end() && feedback->is_object())
        session.aiFeedback = *feedback;
    session.score = JsonFields::optionalReal(json, "score");
    // A "turns" member that is not a list leaves the list empty, and a non-object element throws.
    if (const auto turns = json.find("turns"); turns != json.end() && turns->is_array())
        session.turns = recordList<SpeakingTurn>(*turns, "a speaking turn");
    return session;
}
