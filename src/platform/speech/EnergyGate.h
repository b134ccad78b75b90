// Cuts utterances out of a stream of 16 kHz samples: speech is whatever stands 10 dB above the noise floor and
// within 30 dB of the utterance's loudest, and the floor is the middle of the last three seconds of background.
// A microphone's steady offset is taken out first: it is no sound, but would make a loud floor.
#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace mibble::platform {

class EnergyGate {
public:
    static constexpr std::size_t kFrame = 160; // 10 ms

    // Feeds any number of samples; gives an utterance each time one has ended. Call Flush at the end of a
    // stream for one still open.
    std::vector<std::vector<float>> Feed(std::span<const float> samples);
    std::optional<std::vector<float>> Flush();
    void Reset();

    // Samples fed since the last reset.
    std::size_t Fed() const { return _fed; }

private:
    std::optional<std::vector<float>> Frame(std::span<const float> frame);
    double Floor() const;
    float Centred(float sample);

    std::vector<float> _partial;
    std::deque<double> _history;  // frame energies in dB, for the floor
    std::deque<float> _preroll;   // the samples just before the gate opened
    std::vector<float> _utterance;
    bool _open = false;
    double _peak = 0; // the loudest frame of the open utterance, in dB
    int _above = 0;
    int _below = 0;
    int _voiced = 0;
    std::size_t _fed = 0;
    float _lastIn = 0; // the offset filter's state
    float _lastOut = 0;
};

} // namespace mibble::platform
