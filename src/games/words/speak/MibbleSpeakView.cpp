/*
 * Plays Mibble's spoken lines through three audio sources, taken on waking and given back on
 * destruction. A turn says the prompt and then one of the word's clips, and both pass through
 * Voice, which switches the talking animation around the sound. Callers await Speak or SpeakGreat
 * to know when the speech is over.
 */
#include "games/words/speak/MibbleSpeakView.h"

#include "engine/scene/Node.h"

namespace mibble::games::words {

MibbleSpeakView::MibbleSpeakView(services::audio::IAudioService& audioService, std::array<content::SoundRef, 3> animalsSounds,
                                 engine::Animator* animator)
    : _audioService(audioService)
    , _animalsSounds(std::move(animalsSounds))
    , _animator(animator)
{
}

// The public names are read once here, so changing Say or Great later does not change the sources.
void MibbleSpeakView::Awake()
{
    _sayAudioSource = _audioService.GetSource(Say);
    _great = _audioService.GetSource(Great);
    _animalAudioSource = _audioService.GetSource("animal_sound");
}

engine::Task<> MibbleSpeakView::Speak()
{
    co_await Voice(_sayAudioSource);
    // One source serves all three clips, so the clip is set before each turn: counts 0, 1 and 2
    // take clips 0, 1 and 2, and count 3 takes clip 0 again.
    if (auto* source = _animalAudioSource.Get())
        source->SetClip(_animalsSounds[_speakCount % _animalsSounds.size()]);
    co_await Voice(_animalAudioSource);
    ++_speakCount;
}

engine::Task<> MibbleSpeakView::SpeakGreat()
{
    co_await Voice(_great);
    _audioService.ReleaseSource(_great);
}

engine::Task<> MibbleSpeakView::Voice(services::audio::SourceHandle source)
{
    co_await _audioService.PlayAudio(source, {});
    // The mouth starts only after the play call has completed, and rests when the sound has
    // finished.
    Talking(true);
    co_await _audioService.WaitForAudioFinish(source, {});
    Talking(false);
}

void MibbleSpeakView::Talking(bool talking)
{
    if (auto* animator = _animator.Get())
        animator->Play(talking ? TalkClip : IdleClip, 0.15);
}

void MibbleSpeakView::Stop()
{
    for (auto& source : {_sayAudioSource, _great, _animalAudioSource})
        if (auto* playing = source.Get())
            playing->Stop();
    // A cancelled Voice never reaches its own return to idle, so the mouth is put to rest here.
    Talking(false);
}

void MibbleSpeakView::ChangeActivity(bool active) { GetNode().SetActive(active); }

void MibbleSpeakView::OnDestroy()
{
    _audioService.ReleaseSource(_sayAudioSource);
    _audioService.ReleaseSource(_great);
    _audioService.ReleaseSource(_animalAudioSource);
}

} // namespace mibble::games::words
