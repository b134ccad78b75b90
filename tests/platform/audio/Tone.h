// Sine tones written by libsndfile into the formats clips come in, for the decoder and mixer to chew on.
#pragma once
#include "../Bytes.h"
#include "../TempFolder.h"

#include <sndfile.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace mibble::fixtures {

struct ToneShape {
    double seconds = 1.0;
    double frequency = 440;
    double amplitude = 0.5;
    int sampleRate = 44100;
    int channels = 1;
};

// The bytes of a file of `format` (an SF_FORMAT_ major and minor pair) holding the tone.
inline std::vector<std::uint8_t> EncodeTone(int format, const ToneShape& tone = {})
{
    TempFolder folder;
    auto path = folder / "tone";
    SF_INFO info{};
    info.samplerate = tone.sampleRate;
    info.channels = tone.channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(std::string("cannot write the tone: ") + sf_strerror(nullptr));
    auto frames = static_cast<sf_count_t>(tone.seconds * tone.sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames * tone.channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < tone.channels; ++c)
            samples[static_cast<std::size_t>(i * tone.channels + c)] =
                static_cast<float>(tone.amplitude * std::sin(2 * M_PI * tone.frequency * static_cast<double>(i) / tone.sampleRate));
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
    return ReadBytes(path);
}

// Of floats from -1 to 1, or of sixteen-bit samples as fractions of full scale.
template <typename Sample> double Rms(const std::vector<Sample>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    constexpr double kFull = std::is_integral_v<Sample> ? 32768.0 : 1.0;
    to = std::min(to, samples.size());
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / kFull : 0.0;
}

} // namespace mibble::fixtures
