// The tracing part's sounds: one source per voice or effect, fetched together, played and waited for by id, paused
// together and handed back once.
#pragma once
#include "engine/audio/SoundClip.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseHandler.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mibble::games::tracing {

enum class DrawAudioType { Letters = 0, Numbers = 1 };

class DrawPartAudioManager final : public services::pause::IPauseHandler {
public:
    static constexpr const char* DrawItemPronounce = "DrawItemPronounce";
    static constexpr const char* RevealID = "DrawLetterSound";
    static constexpr const char* RightChoice = "ChoiceAnimalRightChoice";
    static constexpr const char* WinID = "ChoiceAnimalFinish";
    static constexpr const char* NiceOne = "greate_you_doing_wall";

    DrawPartAudioManager(const DrawPartAudioManager&) = delete;
    DrawPartAudioManager& operator=(const DrawPartAudioManager&) = delete;
    DrawPartAudioManager() = default;
    ~DrawPartAudioManager() override { ReleaseSources(); }

    void Setup(services::audio::IAudioService& audioService, DrawAudioType drawAudioType);
    // The glyph's name is spoken by the DrawItemPronounce source with this clip.
    void LoadAudioSources(std::shared_ptr<const engine::SoundClip> currentLetterPronounce);
    services::audio::SourceHandle GetSource(const std::string& id) const;
    bool AudioSourceContains(const std::string& audioId) const;
    // Both complete at once for an id the table does not hold, and after release.
    engine::Task<> PlayAudioSource(std::string audioId);
    engine::Task<> WaitForAudioComplete(std::string audioId);
    void StopAllAudio();
    void ReleaseSources();
    void SetPause(bool isPaused) override;

    const std::string& LetsLearn() const { return _letsLearn; }
    const std::string& PrePronounce() const { return _prePronounce; }

private:
    services::audio::IAudioService* _audioService = nullptr;
    std::optional<std::map<std::string, services::audio::SourceHandle>> _sources;
    std::string _letsLearn, _prePronounce;
    bool _isPaused = false;
};

} // namespace mibble::games::tracing
