// A colour scene as the find-the-colour stage plays it: its objects in the scene's order, each asked about at
// most once.
#pragma once
#include "engine/core/Weak.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace mibble::engine {
class IRandom;
class Node;
class Pictures;
class TweenRunner;
} // namespace mibble::engine
namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::games::colors {

class BackgroundItem;
struct FindColorScene;

class FindColorBackground final : public engine::Component {
public:
    void Add(BackgroundItem& item);
    // The objects not asked about yet.
    std::size_t Count() const { return _backgroundColors.size(); }
    // The colour of every object still in the list, in the scene's order.
    std::vector<engine::Color> Colors() const;
    // Takes a uniformly random object off the list; none when the list is empty.
    BackgroundItem* GetSelectSprite(engine::IRandom& random);

private:
    std::vector<engine::Weak<BackgroundItem>> _backgroundColors;
};

struct SceneMakers {
    engine::Pictures& pictures;
    services::pause::IPauseManager& pauseManager;
    engine::TweenRunner& tweens;
};

// Builds the scene under `parent`, centred on it, in world units of a hundred reference pixels; `lead` units of
// its base lie to its left, for a stage that slides in that far.
FindColorBackground& CreateFindColorBackground(engine::Node& parent, const FindColorScene& scene, SceneMakers makers, float lead);

// The scene's pictures are drawn at twice their reference size.
inline constexpr float kFindColorPixelsPerUnit = 200;
// Every picture that scene lays, for a load made ahead of it.
std::vector<std::string> FindColorScenePictures(const FindColorScene& scene);

} // namespace mibble::games::colors
