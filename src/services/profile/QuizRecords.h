// The parent quiz's answers, its categories and the result section, as stored and as remote configuration gives them.
#pragma once
#include "engine/json/Record.h"

#include <string>

namespace mibble::services::profile {

struct QuizAnswerData {
    std::string question;
    // Whether the parent's answer counts as correct.
    bool correctAnswer = false;
};
MIBBLE_RECORD(QuizAnswerData, question, correctAnswer)

// One question of the parent quiz; {0} in the question stands for the child's name, and the type picks its label.
struct QuizQuestionCategoryItem {
    std::string Question;
    int Type = 0;
    std::string Category;
    bool CorrectAnswer = false;
};
MIBBLE_RECORD(QuizQuestionCategoryItem, Question, Type, Category, CorrectAnswer)

struct QuizResultSectionData {
    std::string titleText;
    std::string resultText;
    float expectedResultMultiplier = 0;
    float userAnswerMultiplier = 0;
    int expectedResultInMonth = 0;
};
MIBBLE_RECORD(QuizResultSectionData, titleText, resultText, expectedResultMultiplier, userAnswerMultiplier, expectedResultInMonth)

// The parent's answer to a quiz question.
enum class QuizAnswerType { No = 0, Yes = 1, Skip = 2, Back = 3 };
MIBBLE_ENUM(QuizAnswerType, No, Yes, Skip, Back)

struct AnswerTypeConverter {
    // Whether the answer counts as correct for a question whose correct answer is `correctAnswer`.
    static bool AnswerCompare(QuizAnswerType type, bool correctAnswer)
    {
        switch (type) {
        case QuizAnswerType::No:
            return !correctAnswer;
        case QuizAnswerType::Yes:
            return correctAnswer;
        default:
            return false;
        }
    }
};

} // namespace mibble::services::profile
