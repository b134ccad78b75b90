// The eight card shapes; their names are also the audio ids of the spoken shape names.
#pragma once
#include "engine/json/Record.h"

#include <array>
#include <string>

namespace mibble::games::figures {

enum class FigureType { Star = 0, Circle = 1, Rhombus = 2, Triangle = 3, Square = 4, Rectangle = 5, Heart = 6, Plus = 7 };
MIBBLE_ENUM(FigureType, Star, Circle, Rhombus, Triangle, Square, Rectangle, Heart, Plus)

inline constexpr std::size_t kFigureTypeCount = 8;

inline std::array<std::string, kFigureTypeCount> FigureTypeNames()
{
    std::array<std::string, kFigureTypeCount> names;
    for (std::size_t i = 0; i < kFigureTypeCount; ++i)
        names[i] = std::string(engine::json::EnumName(static_cast<FigureType>(i)));
    return names;
}

} // namespace mibble::games::figures
