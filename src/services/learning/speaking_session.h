#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>

// One line of a speaking conversation.
struct SpeakingTurn {
    QString role;
    QString text;
    // Correction objects for a user's line, when the server sent any.
    std::optional<QList<Json>> corrections;

    static SpeakingTurn fromJson(const Json& json);

    bool isUser() const { return role == QLatin1String("user"); }

    friend bool operator==(const SpeakingTurn&, const SpeakingTurn&) = default;
};

// The server's answer to one turn, read leniently as the page shows it: the line as the
// server heard or read it (absent when it did not say), the partner's reply in its text form,
// and the corrections of the user's line when they came as a list.
struct SpeakingReply {
    std::optional<QString> userText;
    QString assistantText;
    QList<Json> corrections;

    static SpeakingReply fromJson(const Json& json);
};

// A speaking session as started, or as finished and scored.
struct SpeakingSession {
    qint64 id = 0;
    QString mode = QStringLiteral("guided");
    QString scenarioTitle;
    QString scenarioDescription;
    qint64 targetTurns = 6;
    // Free-form; kept only when the server sent an object.
    std::optional<Json> aiFeedback;
    std::optional<double> score;
    // Read only when the server sent a list.
    QList<SpeakingTurn> turns;

    static SpeakingSession fromJson(const Json& json);

    friend bool operator==(const SpeakingSession&, const SpeakingSession&) = default;
};
