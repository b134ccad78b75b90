// The quiz's answers, labels and saved position, and what the scene gives it to draw with.
#pragma once
#include "engine/json/Record.h"
#include "engine/render/Color.h"
#include "services/profile/QuizRecords.h"

#include <string>
#include <vector>

namespace mibble::onboarding {

using services::profile::QuizAnswerType;
using services::profile::QuizQuestionCategoryItem;

enum class QuizLableType { Introductory = 0, Hearing = 1, Pragmatics = 2, Play = 3, Comprehension = 4, Talking = 5, From = 6 };
MIBBLE_ENUM(QuizLableType, Introductory, Hearing, Pragmatics, Play, Comprehension, Talking, From)

enum class QuizFromType {
    MobileGames = 0,
    TikTok = 1,
    Google = 2,
    FamilyOrFriends = 3,
    Twitter = 4,
    Facebook = 5,
    Instagram = 6,
    YoutubeTV = 7,
    TeacherOrTherapist = 8,
    Other = 9,
};
MIBBLE_ENUM(QuizFromType, MobileGames, TikTok, Google, FamilyOrFriends, Twitter, Facebook, Instagram, YoutubeTV, TeacherOrTherapist, Other)

enum class QuizScreenSegmentMoveType { None = 0, Left = 1, Right = 2 };

struct QuizDataElement {
    int QuestionIndex = 0;
    int Answer = 0;
};
MIBBLE_RECORD(QuizDataElement, QuestionIndex, Answer)

struct QuizData {
    std::vector<QuizDataElement> DataElements;
    int LastIndex = 0;
};
MIBBLE_RECORD(QuizData, DataElements, LastIndex)

// The label above a question: its picture and the colour of its chip.
struct QuizLableItem {
    std::string Sprite;
    QuizLableType Type = QuizLableType::Introductory;
    engine::Color Tint;
};

// What the label above a question shows.
struct QuizLook {
    std::string sprite;
    engine::Color tint;
    std::string text;
};

struct QuizContainer {
    std::vector<QuizLableItem> QuizLableItems;
    // {0} is the child's name.
    std::vector<std::string> ProcessingTexts;
    std::string ProcessingQuestion;

    // The label list, texts and last question this app ships with.
    static QuizContainer Default();
};

} // namespace mibble::onboarding
