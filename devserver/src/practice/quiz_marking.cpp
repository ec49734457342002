/*
 * Marks a typed quiz answer against the item's key and gives the key as the learner should read
 * it. answerIsCorrect trims and lower-cases the answer and then picks a rule by question type. For
 * multiple choice it also asks shownAnswer for the option text, so both functions expect options
 * written as "<letter>. <word>".
 */
#include "practice/quiz_marking.h"

#include "core/utf8.h"
#include "practice/english_text.h"

namespace devserver {

namespace {

// "B. cereal" -> "cereal".
std::string optionWord(const std::string& option)
{
    // Taking the text from index 3 assumes a one-letter key, a dot and a space. Text that does not
    // have that shape is compared whole.
    return option.size() > 3 && option[1] == '.' ? option.substr(3) : option;
}

} // namespace

bool answerIsCorrect(const QuizItem& quiz, const std::string& answer)
{
    const std::string given = toLowerAscii(trimmed(answer));
    if (given.empty())
        return false;
    if (quiz.questionType == "multiple_choice") {
        const std::string key = toLowerAscii(quiz.correctAnswer);
        // rfind(..., 0) == 0 is a prefix test, so with key "b" the answers "b", "b. cereal" and
        // "b) cereal" all pass here.
        if (given == key || given.rfind(key + ".", 0) == 0 || given.rfind(key + ")", 0) == 0)
            return true;
        const std::string shown = shownAnswer(quiz);
        // If no option starts with the key, shownAnswer returns the bare key. The word comparison
        // is then made against the letter itself.
        return normalisedWords(given) == normalisedWords(optionWord(shown));
    }
    if (quiz.questionType == "true_false") {
        const std::string key = toLowerAscii(quiz.correctAnswer);
        // The first letter of the key is also accepted, so key "true" takes "true" or "t".
        return given == key || given == key.substr(0, 1);
    }
    return normalisedWords(given) == normalisedWords(quiz.correctAnswer);
}

std::string shownAnswer(const QuizItem& quiz)
{
    if (quiz.questionType == "multiple_choice") {
        for (const std::string& option : quiz.options) {
            if (option.rfind(quiz.correctAnswer + ".", 0) == 0)
                return option;
        }
    }
    return quiz.correctAnswer;
}

} // namespace devserver
