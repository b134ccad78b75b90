// The questionnaire's screens, answers and choices, stored and sent by their integer values.
#pragma once
#include "engine/json/Record.h"

#include <string>

namespace mibble::onboarding {

enum class OnBoardingScreenType { InputName = 0, InputGender = 1, InputBirthday = 2, InputWords = 3, InputTopics = 4, GettingData = 5 };
MIBBLE_ENUM(OnBoardingScreenType, InputName, InputGender, InputBirthday, InputWords, InputTopics, GettingData)

// How a questionnaire screen closed.
enum class OnBoardingScreenAnswer { Answer = 0, Skip = 1, Back = 2 };
MIBBLE_ENUM(OnBoardingScreenAnswer, Answer, Skip, Back)

enum class GenderType { Boy = 0, Girl = 1 };
MIBBLE_ENUM(GenderType, Boy, Girl)

enum class WordCount { ZeroWord = 0, Word1to5 = 1, Word6to10 = 2, Word11to50 = 3, More50Word = 4 };
MIBBLE_ENUM(WordCount, ZeroWord, Word1to5, Word6to10, Word11to50, More50Word)

enum class TopicType {
    Dinosaurs = 0,
    Robots = 1,
    Numbers = 2,
    Books = 3,
    Animals = 4,
    Space = 5,
    Nature = 6,
    Vehicles = 7,
    Shapes = 8,
    Jobs = 9,
    Colors = 10,
    Food = 11,
    Music = 12,
};
MIBBLE_ENUM(TopicType, Dinosaurs, Robots, Numbers, Books, Animals, Space, Nature, Vehicles, Shapes, Jobs, Colors, Food, Music)

// The profile's text for a word count; "-" for a value outside the list.
inline std::string WordsCountText(WordCount count)
{
    switch (count) {
    case WordCount::ZeroWord:
        return "0";
    case WordCount::Word1to5:
        return "1-5";
    case WordCount::Word6to10:
        return "6-10";
    case WordCount::Word11to50:
        return "11-50";
    case WordCount::More50Word:
        return "More than 50";
    }
    return "-";
}

} // namespace mibble::onboarding
