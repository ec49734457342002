#pragma once

#include "pages/learning/practice/quiz_sheet_state.h"

#include <QString>

class AppLocalizations;

// The two comprehension exercises: a passage heard, or an article read.
enum class ComprehensionKind { listening, reading };

// Whether a question of `questionType` is answered in a text field rather than by an option:
// listening writes down only dictations, reading answers every question that is not
// "multiple_choice" or "true_false" in words.
bool answersInTextField(ComprehensionKind kind, const QString& questionType);

// Listening may be submitted with every question answered; reading needs exactly as many
// answers as questions.
bool canSubmitAnswers(ComprehensionKind kind, qsizetype questions, qsizetype answers);

QuizSheetStyle quizSheetStyle(ComprehensionKind kind, const AppLocalizations& texts);

// The kind's own words around the exercise.
struct ComprehensionTexts {
    QString title;
    QString generating;
    QString nothingYet;
};
ComprehensionTexts comprehensionTexts(ComprehensionKind kind, const AppLocalizations& texts,
                                      const QString& topicIcon);
