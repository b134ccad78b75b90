// A second audio list, of ready sources by id, bound beside the clip list; the audio service reads the clip list.
#pragma once
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "services/configs/SourceIds.h"

#include <string>
#include <vector>

namespace mibble::services::configs {

struct AudioSourceItem {
    std::string sourceId;
    engine::Weak<engine::SoundSource> audioSource;
};

class AudioConfig {
public:
    AudioConfig(engine::Mixer& masterMixer, std::vector<AudioSourceItem> audioSources)
        : _masterMixer(masterMixer), _audioSources(std::move(audioSources))
    {
    }

    engine::Mixer& MasterMixer() const { return _masterMixer; }
    const std::vector<AudioSourceItem>& AudioSources() const { return _audioSources; }
    bool NoDuplicates() const { return NoDuplicateSourceIds(_audioSources); }

private:
    engine::Mixer& _masterMixer;
    std::vector<AudioSourceItem> _audioSources;
};

} // namespace mibble::services::configs
