// Sample-rate changes for the recogniser, which hears 16 kHz mono.
#pragma once
#include "engine/ports/Audio.h"

#include <span>
#include <vector>

namespace mibble::platform {

inline constexpr int kSpeechRate = 16000;

// Reads `input` in steps of `step` samples, interpolating between neighbours; a step above 1 first averages
// over the step so that the dropped band does not fold back.
std::vector<float> Resample(std::span<const float> input, double step);

// A decoded clip as the recogniser hears it.
std::vector<float> ToSpeechRate(const engine::SoundBuffer& sound);

} // namespace mibble::platform
