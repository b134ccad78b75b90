// Group volumes in decibels, the music lowered while the voice speaks, and the mix kept level with the frame clock.
#pragma once
#include "engine/ports/Audio.h"

#include <array>
#include <optional>

namespace mibble::engine {

class SoundPool;

class Mixer {
public:
    static constexpr double kSilentDecibels = -80;
    static constexpr double kFullDecibels = 0;
    // How far the music sinks under the voice.
    static constexpr double kDuckDecibels = -10;

    Mixer(IAudio& audio, const SoundPool& pool);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Clamped to silent..full; silent is no sound at all.
    void SetVolume(MixerGroup group, double decibels);
    double Volume(MixerGroup group) const { return _decibels[static_cast<std::size_t>(group)]; }

    // Once a frame, after the frame's updates: moves the duck and renders up to the frame clock.
    void Update();

private:
    void Apply(MixerGroup group);

    IAudio& _audio;
    const SoundPool& _pool;
    std::array<double, kMixerGroupCount> _decibels{};
    std::array<float, kMixerGroupCount> _applied{-1.f, -1.f, -1.f};
    double _duck = 0;
    std::optional<double> _lastUpdate;
};

} // namespace mibble::engine
