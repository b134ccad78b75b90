// What every stage component works with; resolved once by its template.
#pragma once
#include "engine/di/Container.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/model/IHomeScreenProvider.h"
#include "navigation/stack/StackNavigator.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseManager.h"

#include <string_view>

namespace mibble::minigame {

// Holds references only, so a copy of the kit still reaches the same services, and they must
// outlive each stage that keeps one. References cannot be left unset or reseated: a kit needs all
// five at once and cannot be assigned later.
struct StageKit {
    services::pause::IPauseManager& pauseManager;
    services::audio::IAudioService& audioService;
    navigation::StackNavigator& transitNavigator;
    IHomeScreenProvider& homeScreenProvider;
    engine::TweenRunner& tweens;

    static StageKit Resolve(engine::Container& container, std::string_view asker);
};

} // namespace mibble::minigame
