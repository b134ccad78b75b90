#include "flow/music/BackgroundAudioPlayerInstaller.h"

#include "engine/di/Container.h"
#include "flow/music/BackgroundAudioPlayer.h"

namespace mibble::flow {

void BackgroundAudioPlayerInstaller(engine::Container& project, engine::IRandom& random, std::vector<std::string> audioIds,
                                    float volume)
{
    project.BindSingle<BackgroundAudioPlayer>([&random, audioIds = std::move(audioIds), volume](engine::Container& c) {
        auto* player = new BackgroundAudioPlayer(audioIds, volume);
        player->Initialize(c.Resolve<services::audio::IAudioService>({}, "BackgroundAudioPlayer"),
                           random);
        return player;
    });
    project.Resolve<BackgroundAudioPlayer>();
}

} // namespace mibble::flow
