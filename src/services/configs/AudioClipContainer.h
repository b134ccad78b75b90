// The audio list the audio service hands sources out from: per source id a decoded clip, a volume, a mixer group
// and whether it loops, read from the pack's audio/config.json.
#pragma once
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {
class IFileSystem;
}

namespace mibble::services::configs {

struct AudioClipData {
    std::string sourceId;
    // Null for an id that is listed without a sound, and for a track kept encoded.
    std::shared_ptr<const engine::SoundClip> clip;
    float volume = 1;
    engine::MixerGroup group = engine::MixerGroup::Effects;
    engine::Looping loop = engine::Looping::Once;
    // A music track as read: decoded only while it plays, since the tracks decoded take ten times the room.
    std::shared_ptr<const std::vector<std::uint8_t>> encoded;
};

class AudioClipContainer {
public:
    AudioClipContainer(engine::Mixer& masterMixer, std::vector<AudioClipData> audios);

    // Reads `audio/config.json` under `pack` and the clips it names, and begins decoding them on other threads (the
    // music's tracks stay encoded).
    // Throws std::runtime_error naming the file and the entry when the list is malformed or a clip is missing.
    static AudioClipContainer Load(engine::Mixer& masterMixer, engine::IFileSystem& files, engine::IAudio& audio,
                                   const std::filesystem::path& pack);

    engine::Mixer& MasterMixer() const { return _masterMixer; }
    // In the file's order, once decoded (the first call may wait). Throws as Load does, for a clip that cannot be
    // decoded.
    const std::vector<AudioClipData>& Audios() const { return _audios.get(); }
    bool NoDuplicates() const;
    // Decodes an encoded track on another thread; the future throws engine::MediaError for a damaged one.
    std::shared_future<std::shared_ptr<const engine::SoundClip>> DecodeAside(const AudioClipData& track) const;

private:
    AudioClipContainer(engine::Mixer& masterMixer, engine::IAudio& audio, std::shared_future<std::vector<AudioClipData>> audios);

    engine::Mixer& _masterMixer;
    engine::IAudio* _audio = nullptr;
    std::shared_future<std::vector<AudioClipData>> _audios;
};

} // namespace mibble::services::configs
