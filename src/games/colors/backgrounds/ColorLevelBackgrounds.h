// Each colour level's look, from the pack: its colour, the two scenes of its find-the-colour stages and the
// colours of its stages' backgrounds and fades.
#pragma once
#include "engine/render/Color.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace mibble::engine {
class IFileSystem;
}

namespace mibble::games::colors {

// One object of a scene: its picture, its colour and the audio id of that colour's spoken name. Position is
// the centre and size the extent, in reference pixels of the 1280x720 frame, y down from its top.
struct BackgroundColors {
    std::string Object;
    std::string Picture;
    engine::Color Color;
    std::string ColorName;
    glm::vec2 Position{0};
    glm::vec2 Size{0};
};

struct FindColorScene {
    // A 1600x720 picture, centred on the frame so that wide screens see no edge.
    std::string Base;
    std::vector<BackgroundColors> Objects;
};

struct StagesTransitColor {
    std::string Stage;
    engine::Color Color;
};

struct ColorLevelBackground {
    std::string Level;
    engine::Color Color;
    // By stage index: 0 for the first find-the-colour stage, 1 for the second.
    std::vector<FindColorScene> BackgroundPrefabs;
    std::vector<StagesTransitColor> StageColors;
};

struct ColorLevelBackgrounds {
    std::vector<ColorLevelBackground> StagesColors;
};

inline constexpr const char* kColorStagesFile = "config/color_stages.json";

// Throws with the file's name and what is wrong in it.
ColorLevelBackgrounds LoadColorLevelBackgrounds(engine::IFileSystem& files, const std::filesystem::path& packRoot);

} // namespace mibble::games::colors
