// A sound of the audio list played to its end: it starts once the game is not paused, its wait holds while the
// game is paused, and its source goes back to the pool exactly once, also when the task is destroyed mid-way.
#pragma once
#include "engine/tasks/Task.h"
#include "services/audio/IAudioService.h"

#include <string>

namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::minigame {

// `playing`, when given, holds the source while it plays, so that its owner can pause it.
engine::Task<> PlayToEnd(services::audio::IAudioService* audio, services::pause::IPauseManager* pause, std::string id,
                         services::audio::SourceHandle* playing = nullptr);

} // namespace mibble::minigame
