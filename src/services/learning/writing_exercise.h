#pragma once

#include "core/json.h"

#include <optional>

// The graded result of a submitted essay; the feedback object is free-form.
struct WritingExercise {
    std::optional<Json> aiFeedback;
    std::optional<double> score;

    static WritingExercise fromJson(const Json& json);

    friend bool operator==(const WritingExercise&, const WritingExercise&) = default;
};
