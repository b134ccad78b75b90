#include "engine/audio/SoundClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibble::engine {

namespace {
// About a syllable's tenth: short enough for lips to follow, long enough to smooth a single wave.
constexpr double kWindowSeconds = 0.02;
// Below this RMS the window counts as silence: breath and room noise should not move a mouth.
constexpr float kGate = 0.005f;
} // namespace

SoundClip::SoundClip(std::shared_ptr<const SoundBuffer> buffer) : _buffer(std::move(buffer))
{
    if (!_buffer)
        throw std::invalid_argument("a sound clip needs a buffer");
    auto channels = static_cast<std::size_t>(std::max(1, _buffer->channels));
    auto window = std::max<std::size_t>(1, static_cast<std::size_t>(kWindowSeconds * _buffer->sampleRate)) * channels;
    const auto& samples = _buffer->samples;
    for (std::size_t start = 0; start < samples.size(); start += window) {
        auto end = std::min(samples.size(), start + window);
        double sum = 0;
        for (auto i = start; i < end; ++i)
            sum += double(samples[i]) * samples[i];
        auto rms = static_cast<float>(std::sqrt(sum / static_cast<double>(end - start)) / 32768.0);
        _envelope.push_back(rms < kGate ? 0.f : rms);
    }
    float loudest = _envelope.empty() ? 0.f : *std::max_element(_envelope.begin(), _envelope.end());
    if (loudest > 0)
        for (auto& value : _envelope)
            value /= loudest;
}

float SoundClip::LoudnessAt(double seconds) const
{
    if (_envelope.empty() || seconds < 0)
        return 0;
    auto index = static_cast<std::size_t>(seconds / kWindowSeconds);
    return index < _envelope.size() ? _envelope[index] : 0.f;
}

} // namespace mibble::engine
