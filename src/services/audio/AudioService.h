// Sound sources from the engine's pool, loaded as the audio list says, with the app's pause respected.
#pragma once
#include "services/audio/IAudioService.h"

#include <future>
#include <map>
#include <memory>

namespace mibble::engine {
class Mixer;
class SoundClip;
class SoundPool;
} // namespace mibble::engine

namespace mibble::services::configs {
class AudioClipContainer;
struct AudioClipData;
} // namespace mibble::services::configs

namespace mibble::services::pause {
class IPauseManager;
}

namespace mibble::services::audio {

class AudioService final : public IAudioService {
public:
    static constexpr float LOWER_SOUND_LEVEL = -80.0f;
    static constexpr float HIGHER_SOUND_LEVEL = 0.0f;
    static constexpr float kUnknownSourceVolume = 0.6f;

    AudioService(const configs::AudioClipContainer& config, engine::SoundPool& pool, pause::IPauseManager& pauseManager);

    SourceHandle GetSource(const std::string& sourceId) override;
    void ReleaseSource(SourceHandle source) override;
    engine::Task<> PlayAudio(SourceHandle source, AdditionalCondition additionalCondition) override;
    void PauseAudio(SourceHandle source) override;
    void UnpauseAudio(SourceHandle source) override;
    engine::Task<> WaitForAudioFinish(SourceHandle source, AdditionalCondition additionalCondition) override;
    bool CheckForAudioFinish(SourceHandle source, IgnorePause ignorePause, AdditionalCondition additionalCondition) override;
    void Preload(SourceHandle source) override;
    void Unload(SourceHandle source) override;
    void SetMusicLevel(float level) override;
    void SetSFXLevel(float level) override;
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)> observer) override;

private:
    struct SoundStarted {
        std::string sourceId;
    };
    // A source whose track is kept encoded, and its decoding once begun.
    struct Encoded {
        SourceHandle source;
        const configs::AudioClipData* record;
        std::shared_future<std::shared_ptr<const engine::SoundClip>> decoding;
    };

    bool Playable(const SourceHandle& source);
    Encoded* EncodedFor(const SourceHandle& source);

    engine::Mixer& _masterMixer;
    // Asked for the clips at the first source, so that their decoding does not hold up the start.
    const configs::AudioClipContainer& _clips;
    engine::SoundPool& _pool;
    pause::IPauseManager& _pauseManager;
    engine::SignalBus _started;
    std::map<const engine::SoundSource*, Encoded> _encoded;
};

} // namespace mibble::services::audio
