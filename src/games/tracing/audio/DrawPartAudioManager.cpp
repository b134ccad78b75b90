/*
 * Keeps the tracing part's audio sources in a map that exists only between LoadAudioSources and
 * ReleaseSources. Setup must come first, as it stores the service and picks the two ids that
 * differ between letters and numbers; without it loading does nothing. While the map is absent,
 * lookups give an empty handle and the other calls have no sound to act on.
 */
#include "games/tracing/audio/DrawPartAudioManager.h"

namespace mibble::games::tracing {

// The service is kept by pointer and must outlive this object, whose destructor hands the sources
// back through it. New ids take effect at the next load.
void DrawPartAudioManager::Setup(services::audio::IAudioService& audioService, DrawAudioType drawAudioType)
{
    _audioService = &audioService;
    bool numbers = drawAudioType == DrawAudioType::Numbers;
    _letsLearn = numbers ? "LetsLearnNumbers" : "LetsLearnLetters";
    _prePronounce = numbers ? "TheNumber" : "TheLetter";
}

void DrawPartAudioManager::LoadAudioSources(std::shared_ptr<const engine::SoundClip> currentLetterPronounce)
{
    if (!_audioService)
        return;
    // Hands back an earlier set first; overwriting the map would lose its sources.
    ReleaseSources();
    _sources.emplace();
    for (const std::string& id : {std::string(WinID), std::string(RevealID), _letsLearn, _prePronounce,
                                  std::string(RightChoice), std::string(NiceOne), std::string(DrawItemPronounce)})
        (*_sources)[id] = _audioService->GetSource(id);
    if (auto* name = (*_sources)[DrawItemPronounce].Get())
        name->SetClip(std::move(currentLetterPronounce));
}

services::audio::SourceHandle DrawPartAudioManager::GetSource(const std::string& id) const
{
    if (!_sources)
        return {};
    auto found = _sources->find(id);
    return found == _sources->end() ? services::audio::SourceHandle() : found->second;
}

bool DrawPartAudioManager::AudioSourceContains(const std::string& audioId) const
{
    return _sources && _sources->contains(audioId);
}

// The id is taken by value because the coroutine may still run after the caller's string is gone.
engine::Task<> DrawPartAudioManager::PlayAudioSource(std::string audioId)
{
    if (auto source = GetSource(audioId); source && _audioService)
        co_await _audioService->PlayAudio(source, {});
}

engine::Task<> DrawPartAudioManager::WaitForAudioComplete(std::string audioId)
{
    if (auto source = GetSource(audioId); source && _audioService)
        co_await _audioService->WaitForAudioFinish(source, {});
}

void DrawPartAudioManager::StopAllAudio()
{
    if (!_sources)
        return;
    for (auto& [id, source] : *_sources)
        if (auto* playing = source.Get())
            playing->Stop();
}

void DrawPartAudioManager::ReleaseSources()
{
    if (!_sources)
        return;
    // The member is emptied before the sources go back, so a second call, such as the destructor's
    // after an explicit release, finds nothing to release twice.
    auto sources = std::exchange(_sources, std::nullopt);
    for (auto& [id, source] : *sources)
        _audioService->ReleaseSource(source);
}

void DrawPartAudioManager::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    if (!_sources || !_audioService)
        return;
    for (auto& [id, source] : *_sources)
        isPaused ? _audioService->PauseAudio(source) : _audioService->UnpauseAudio(source);
}

} // namespace mibble::games::tracing
