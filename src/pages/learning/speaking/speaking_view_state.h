#pragma once

#include "services/learning/speaking_session.h"

#include <QList>
#include <QString>

#include <optional>

// What the speaking page shows, as one value: the page works out the next state and the view
// changes only what differs.
struct SpeakingViewState {
    enum class Body { starting, startError, conversation, result };

    Body body = Body::starting;
    QString startError;

    // The prices the screen states.
    QString creditName;
    qint64 lightCost = 0;
    qint64 heavyCost = 0;
    qint64 turnCost = 0;

    // The conversation.
    QString scenarioTitle;
    QString scenarioDescription;
    bool guided = true;
    qint64 userTurns = 0;
    qint64 targetTurns = 0;
    QList<SpeakingTurn> turns;
    bool sending = false;
    bool recording = false;
    bool finishing = false;

    std::optional<SpeakingSession> result;

    friend bool operator==(const SpeakingViewState&, const SpeakingViewState&) = default;
};
