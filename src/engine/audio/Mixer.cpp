/*
 * Turns group volumes in decibels into linear gains for the device. SetVolume and Update both go
 * through Apply, which sends a gain only when it differs from the last one sent. Update moves the
 * duck by the frame time passed, then lets the device advance to that same time.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundPool.h"
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace mibble::engine {

namespace {
// Quick to sink so the first word is heard, slow to rise so music does not swell between sentences.
constexpr double kDuckDownPerSecond = 40;
constexpr double kDuckUpPerSecond = 8;

float Linear(double decibels) { return decibels <= Mixer::kSilentDecibels ? 0.f : static_cast<float>(std::pow(10.0, decibels / 20)); }
} // namespace

Mixer::Mixer(IAudio& audio, const SoundPool& pool) : _audio(audio), _pool(pool)
{
    for (int group = 0; group < kMixerGroupCount; ++group)
        Apply(static_cast<MixerGroup>(group));
}

void Mixer::SetVolume(MixerGroup group, double decibels)
{
    _decibels[static_cast<std::size_t>(group)] = std::clamp(decibels, kSilentDecibels, kFullDecibels);
    Apply(group);
}

void Mixer::Update()
{
    double now = Scheduler::Current().Now();
    // The first update has no earlier time to measure from, so the duck stays put.
    double elapsed = _lastUpdate ? std::max(0.0, now - *_lastUpdate) : 0.0;
    _lastUpdate = now;
    // At 40 dB a second the full 10 dB sink takes 0.25 s; the rise at 8 takes 1.25 s.
    double target = _pool.AnyPlaying(MixerGroup::Voice) ? kDuckDecibels : 0.0;
    if (_duck > target)
        _duck = std::max(target, _duck - kDuckDownPerSecond * elapsed);
    else
        _duck = std::min(target, _duck + kDuckUpPerSecond * elapsed);
    Apply(MixerGroup::Music);
    _audio.Advance(now);
}

void Mixer::Apply(MixerGroup group)
{
    double decibels = Volume(group) + (group == MixerGroup::Music ? _duck : 0.0);
    // A muted group stays muted however the duck moves.
    float gain = Volume(group) <= kSilentDecibels ? 0.f : Linear(decibels);
    auto& applied = _applied[static_cast<std::size_t>(group)];
    // The stored gains start at -1, which no real gain equals, so the constructor's calls are all
    // sent.
    if (gain != applied) {
        applied = gain;
        _audio.SetGroupGain(group, gain);
    }
}

} // namespace mibble::engine
