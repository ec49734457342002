#pragma once

#include <QByteArray>

// The three short sounds of the word drills: a rising chime for a right answer, a buzz and a
// low note for a wrong one, and a high blip when a flashcard changes.
enum class QuizCueSound { correct, wrong, cardSwitch };

// The sound as a complete WAV file: 16-bit signed PCM, mono, 44 100 samples per second.
// Synthesised from fixed recipes, so the bytes are the same on every run.
QByteArray quizCueWav(QuizCueSound sound);
