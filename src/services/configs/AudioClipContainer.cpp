/*
 * Builds the audio list in two stages. Load parses the list and reads the named files on the
 * calling thread, so a malformed entry or a missing file throws there; decoding then runs in a
 * background task, and Audios() waits on its shared future. Music stays as encoded bytes until
 * DecodeAside is asked for it, while the other groups are decoded up front. A container given a
 * ready list wraps it in a future that is already fulfilled, so callers read both kinds the same
 * way.
 */
#include "services/configs/AudioClipContainer.h"

#include "engine/core/SideBySide.h"
#include "engine/json/Record.h"
#include "engine/ports/Files.h"
#include "services/configs/SourceIds.h"

#include <exception>
#include <fmt/format.h>
#include <future>
#include <optional>
#include <stdexcept>
#include <utility>

namespace mibble::services::configs {

namespace {

// One member of audio/config.json as the pack builder writes it.
struct AudioEntry {
    std::optional<std::string> clip;
    float volume = 1;
    std::string group;
    bool loop = false;
};
MIBBLE_RECORD(AudioEntry, clip, volume, group, loop)

engine::MixerGroup GroupNamed(const std::string& name)
{
    if (name == "music")
        return engine::MixerGroup::Music;
    if (name == "sfx")
        return engine::MixerGroup::Effects;
    if (name == "voice")
        return engine::MixerGroup::Voice;
    // An empty name ends here too, so an entry has to name one of the three groups.
    throw std::runtime_error(fmt::format("unknown mixer group \"{}\"", name));
}

// An entry as listed, with its file read but not yet decoded.
struct ListedClip {
    AudioClipData data;
    std::vector<std::uint8_t> bytes;
};

ListedClip ReadEntry(const std::string& id, const engine::json::Value& json, engine::IFileSystem& files, const std::filesystem::path& pack)
{
    AudioEntry entry;
    engine::json::Read(json, entry);
    ListedClip listed{{id, nullptr, entry.volume, GroupNamed(entry.group), entry.loop ? engine::Looping::Forever : engine::Looping::Once}, {}};
    // Without a clip name the bytes stay empty, and the decoding task leaves such an entry with
    // neither a clip nor encoded data.
    if (entry.clip)
        listed.bytes = files.Read(pack / *entry.clip);
    return listed;
}

} // namespace

AudioClipContainer::AudioClipContainer(engine::Mixer& masterMixer, std::vector<AudioClipData> audios)
    : _masterMixer(masterMixer)
{
    // A promise fulfilled on the spot gives Audios() nothing to wait for. _audio stays null here,
    // which makes DecodeAside throw.
    std::promise<std::vector<AudioClipData>> ready;
    ready.set_value(std::move(audios));
    _audios = ready.get_future().share();
}

AudioClipContainer::AudioClipContainer(engine::Mixer& masterMixer, engine::IAudio& audio,
                                       std::shared_future<std::vector<AudioClipData>> audios)
    : _masterMixer(masterMixer), _audio(&audio), _audios(std::move(audios))
{
}

AudioClipContainer AudioClipContainer::Load(engine::Mixer& masterMixer, engine::IFileSystem& files, engine::IAudio& audio,
                                            const std::filesystem::path& pack)
{
    auto path = pack / "audio" / "config.json";
    engine::json::Value document;
    try {
        document = engine::json::Parse(files.ReadText(path));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
    if (!document.is_object())
        throw std::runtime_error(fmt::format("{}: expected an object of audio ids", path.string()));
    // Holds its own copy of the path, because the background task still uses it after Load has
    // returned.
    auto fail = [path](const std::string& id, const std::exception& error) {
        return std::runtime_error(fmt::format("{}: audio id \"{}\": {}", path.string(), id, error.what()));
    };
    std::vector<ListedClip> listed;
    for (const auto& [id, json] : document.items()) {
        try {
            listed.push_back(ReadEntry(id, json, files, pack));
        } catch (const std::exception& error) {
            throw fail(id, error);
        }
    }
    // Decoding is most of the app's start: it goes on beside the first frames, and the first to ask waits for it.
    auto decoded = std::async(std::launch::async, [listed = std::move(listed), &audio, fail]() mutable {
        // Each index touches just its own entry, so the workers need no lock; failures are kept by
        // index and looked at below.
        auto failures = engine::SideBySide(listed.size(), [&](std::size_t i) {
            // Takes the bytes out of the entry, so a sound's encoded form is freed as soon as it
            // is decoded; the music branch moves them on instead.
            auto bytes = std::exchange(listed[i].bytes, {});
            if (bytes.empty())
                return;
            if (listed[i].data.group == engine::MixerGroup::Music)
                listed[i].data.encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
            else
                listed[i].data.clip = std::make_shared<engine::SoundClip>(audio.Decode(bytes, listed[i].data.sourceId));
        });
        std::vector<AudioClipData> audios;
        for (std::size_t i = 0; i < listed.size(); ++i) {
            // Checked in list order: if entries 2 and 5 both fail, the error that reaches Audios()
            // is that of entry 2.
            if (failures[i]) {
                try {
                    std::rethrow_exception(failures[i]);
                } catch (const std::exception& error) {
                    throw fail(listed[i].data.sourceId, error);
                }
            }
            audios.push_back(std::move(listed[i].data));
        }
        return audios;
    });
    // The last copy of a future from std::async waits for its task when destroyed, so dropping the
    // container early blocks until decoding ends.
    return AudioClipContainer(masterMixer, audio, decoded.share());
}

std::shared_future<std::shared_ptr<const engine::SoundClip>> AudioClipContainer::DecodeAside(const AudioClipData& track) const
{
    if (!_audio || !track.encoded)
        throw std::logic_error(fmt::format("audio id \"{}\" is not kept encoded", track.sourceId));
    // The task shares ownership of the bytes and copies the name, so the track record may go away
    // meanwhile; the audio device must outlive the task.
    return std::async(std::launch::async, [audio = _audio, bytes = track.encoded, name = track.sourceId] {
               return std::shared_ptr<const engine::SoundClip>(std::make_shared<engine::SoundClip>(audio->Decode(*bytes, name)));
           })
        .share();
}

bool AudioClipContainer::NoDuplicates() const { return NoDuplicateSourceIds(Audios()); }

} // namespace mibble::services::configs
