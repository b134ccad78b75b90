// Mibble saying the word for the child to repeat: "Now you say it!", then one of the word's three clips in
// turn, its mouth moving while it speaks; and its praise at the end.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "services/audio/IAudioService.h"

#include <array>
#include <string>

namespace mibble::games::words {

class MibbleSpeakView final : public engine::Component {
public:
    static constexpr const char* TalkClip = "Talk";
    static constexpr const char* IdleClip = "Idle";

    // `animator` may be absent; then Mibble is heard and not seen speaking.
    MibbleSpeakView(services::audio::IAudioService& audioService, std::array<content::SoundRef, 3> animalsSounds,
                    engine::Animator* animator);

    std::string Say = "SayAudio";
    std::string Great = "Great!";

    // The clips come round again after the third.
    engine::Task<> Speak();
    engine::Task<> SpeakGreat();
    // Silences whatever is being said.
    void Stop();
    void ChangeActivity(bool active);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> Voice(services::audio::SourceHandle source);
    void Talking(bool talking);

    services::audio::IAudioService& _audioService;
    std::array<content::SoundRef, 3> _animalsSounds;
    engine::Weak<engine::Animator> _animator;
    services::audio::SourceHandle _sayAudioSource, _great, _animalAudioSource;
    std::size_t _speakCount = 0;
};

} // namespace mibble::games::words
