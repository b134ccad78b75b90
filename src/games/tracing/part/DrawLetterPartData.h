// What a lesson hands the tracing part before it starts.
#pragma once
#include "content/provider/AssetData.h"
#include "games/tracing/audio/DrawPartAudioManager.h"
#include "games/tracing/template/DrawLetterTemplate.h"

namespace mibble::engine {
class Camera;
}
namespace mibble::minigame {
class MibbleAnimationView;
}
namespace mibble::services::input {
class IInputService;
}

namespace mibble::games::tracing {

struct DrawLetterPartData {
    services::input::IInputService& inputService;
    engine::Camera& sceneCamera;
    services::audio::IAudioService& audioService;
    minigame::MibbleAnimationView* mibbleAnimator = nullptr;
    DrawLetterTemplate prefab;
    content::SoundRef pronunciation;
    DrawAudioType AudioType = DrawAudioType::Letters;
    // True for the first lesson of a visit to the game: only then is the introduction heard.
    bool firstLaunch = false;
};

} // namespace mibble::games::tracing
