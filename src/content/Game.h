// The topic of a mini game and of a menu row, stored and sent as its integer value.
#pragma once
#include "engine/json/Record.h"

namespace mibble::content {

enum class Game {
    Recommended = 0,
    AnimalMiniGame = 1,
    FigureMiniGame = 2,
    NumberMiniGame = 3,
    LetterMiniGame = 4,
    HouseMiniGame = 5,
    FruitsAndVegetablesMiniGame = 6,
    ProfessionsMiniGame = 7,
    ColorMiniGame = 8,
};
MIBBLE_ENUM(Game, Recommended, AnimalMiniGame, FigureMiniGame, NumberMiniGame, LetterMiniGame, HouseMiniGame,
            FruitsAndVegetablesMiniGame, ProfessionsMiniGame, ColorMiniGame)

} // namespace mibble::content
