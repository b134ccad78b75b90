/*
 * Registers how to build the sound system and the audio service that plays through its pool.
 */
#include "services/audio/AudioInstaller.h"

#include "engine/di/Container.h"
#include "services/audio/AudioService.h"
#include "services/audio/SoundSystem.h"
#include "services/configs/AudioClipContainer.h"
#include "services/pause/IPauseManager.h"

namespace mibble::services::audio {

void InstallAudioService(engine::Container& container, engine::Engine& engine, engine::IAudio& audio)
{
    // Captures by reference, so the engine and the audio device must still exist when the sound
    // system is first resolved.
    container.BindSingle<SoundSystem>([&engine, &audio](engine::Container&) { return new SoundSystem(audio, engine); });
    container.BindSingle<AudioService, IAudioService>([](engine::Container& c) {
        // Resolving the sound system here creates it if nothing has yet.
        return new AudioService(c.Resolve<configs::AudioClipContainer>({}, "AudioService"), c.Resolve<SoundSystem>().Pool(),
                                c.Resolve<pause::IPauseManager>({}, "AudioService"));
    });
}

} // namespace mibble::services::audio
