/*
 * Turns decoded clips into mono floats at the recogniser's rate. ToSpeechRate mixes the channels
 * down and leaves any change of rate to Resample, which also serves to stretch speech: a step
 * below 1 gives more samples than went in.
 */
#include "platform/speech/Resample.h"

#include <cmath>

namespace mibble::platform {

std::vector<float> Resample(std::span<const float> input, double step)
{
    // An empty input must leave here, since size() - 1 below would wrap around.
    if (input.empty() || step <= 0)
        return {};
    std::vector<float> smoothed;
    std::span<const float> source = input;
    if (step > 1) {
        // A step of 2.5 averages over 3 samples. The running sum adds the newest sample and drops
        // the one that leaves the window; the first few outputs divide by the samples seen so far.
        auto width = static_cast<std::size_t>(std::ceil(step));
        smoothed.resize(input.size());
        double sum = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            sum += input[i];
            if (i >= width)
                sum -= input[i - width];
            smoothed[i] = static_cast<float>(sum / static_cast<double>(std::min(i + 1, width)));
        }
        source = smoothed;
    }
    // Ten samples at step 3 give 9 / 3 + 1 = 4 outputs, read at 0, 3, 6 and 9, so no position
    // passes the last sample.
    auto count = static_cast<std::size_t>(static_cast<double>(source.size() - 1) / step) + 1;
    std::vector<float> output(count);
    for (std::size_t i = 0; i < count; ++i) {
        double position = static_cast<double>(i) * step;
        auto left = static_cast<std::size_t>(position);
        auto right = std::min(left + 1, source.size() - 1);
        auto fraction = static_cast<float>(position - static_cast<double>(left));
        output[i] = source[left] + (source[right] - source[left]) * fraction;
    }
    return output;
}

std::vector<float> ToSpeechRate(const engine::SoundBuffer& sound)
{
    auto channels = static_cast<std::size_t>(std::max(sound.channels, 1));
    std::vector<float> mono(sound.Frames());
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += sound.samples[frame * channels + c];
        // Dividing by 32768 puts 16-bit samples between -1 and 1, and dividing by the channels
        // makes the sum an average.
        mono[frame] = sum / (32768.0f * static_cast<float>(channels));
    }
    if (sound.sampleRate == kSpeechRate)
        return mono;
    return Resample(mono, static_cast<double>(sound.sampleRate) / kSpeechRate);
}

} // namespace mibble::platform
