// The look of the level being played: its scenes by stage index and its colours by stage key. A level, key or
// scene the pack lacks fails with a std::out_of_range that names it.
#pragma once
#include "engine/render/Color.h"

#include <string>

namespace mibble::games::colors {

struct FindColorScene;

class IColorBackgroundManager {
public:
    virtual ~IColorBackgroundManager() = default;
    virtual void SetUpCameraBackgroundColor(const std::string& stage) = 0;
    virtual engine::Color GetColorFade(const std::string& stage) = 0;
    virtual const FindColorScene& GetBackground(int stageIndex) = 0;
    // The same for another level, which a stage still to come will play.
    virtual const FindColorScene& GetBackground(const std::string& level, int stageIndex) const = 0;
    // The pure colour the level teaches.
    virtual engine::Color GetLevelColor() = 0;
};

} // namespace mibble::games::colors
