/*
 * Registers a factory for the music player in the project container and resolves it straight away.
 */
#include "flow/music/BackgroundAudioPlayerInstaller.h"

#include "engine/di/Container.h"
#include "flow/music/BackgroundAudioPlayer.h"

#include <memory>

namespace mibble::flow {

void BackgroundAudioPlayerInstaller(engine::Container& project, engine::IRandom& random, std::vector<std::string> audioIds,
                                    float volume)
{
    // The generator is captured by reference, so it must still exist whenever the factory runs.
    project.BindSingle<BackgroundAudioPlayer>([&random, audioIds = std::move(audioIds), volume](engine::Container& c) {
        auto player = std::make_unique<BackgroundAudioPlayer>(audioIds, volume);
        player->Initialize(c.Resolve<services::audio::IAudioService>({}, "BackgroundAudioPlayer"), random);
        return player.release();
    });
    // Resolving here makes the first track's draw part of the installation instead of leaving it
    // to the first user.
    project.Resolve<BackgroundAudioPlayer>();
}

} // namespace mibble::flow
