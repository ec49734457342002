#pragma once

#include "pages/learning/practice/quiz_sheet_state.h"

#include <QString>

// What a comprehension page shows around its exercise, as one value.
struct ComprehensionViewState {
    enum class Body { loading, empty, exercise };

    Body body = Body::loading;
    // The cost of a new exercise and the credits' name, for the refresh button's tooltip, the
    // loading view and the note over the exercise.
    qint64 cost = 0;
    QString creditName;
    QuizSheetState sheet;

    friend bool operator==(const ComprehensionViewState&, const ComprehensionViewState&) = default;
};
