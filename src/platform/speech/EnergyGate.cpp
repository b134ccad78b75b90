#include "platform/speech/EnergyGate.h"

#include <algorithm>
#include <cmath>

namespace mibble::platform {

namespace {

constexpr double kMargin = 10;       // dB above the floor that count as speech
// A word has ended once it has fallen this far below its loudest: what a quiet room lets ring on after it is
// no part of it, and only makes the child wait for the answer.
constexpr double kTailDepth = 30;
constexpr double kLowestFloor = -70; // dBFS: a digitally silent line still needs a real sound to open
constexpr std::size_t kHistoryFrames = 300;
constexpr std::size_t kLearnFrames = 30; // the floor is learnt before anything counts as speech
constexpr int kOpenFrames = 3;     // a click is not a word
constexpr int kCloseFrames = 25;   // a pause inside a word is not its end; this is most of the answer's delay
constexpr int kMinVoicedFrames = 8;
constexpr std::size_t kPrerollFrames = 20; // the soft start of a word lies under the gate
constexpr std::size_t kMaxFrames = 500;
constexpr float kOffsetPole = 0.995f; // lets through everything above about 13 Hz

double EnergyDb(std::span<const float> frame)
{
    double sum = 0;
    for (float s : frame)
        sum += static_cast<double>(s) * s;
    return 10 * std::log10(sum / static_cast<double>(frame.size()) + 1e-12);
}

} // namespace

std::vector<std::vector<float>> EnergyGate::Feed(std::span<const float> samples)
{
    std::vector<std::vector<float>> utterances;
    _fed += samples.size();
    while (!samples.empty()) {
        auto take = std::min(kFrame - _partial.size(), samples.size());
        for (float s : samples.first(take))
            _partial.push_back(Centred(s));
        samples = samples.subspan(take);
        if (_partial.size() < kFrame)
            break;
        if (auto utterance = Frame(_partial))
            utterances.push_back(std::move(*utterance));
        _partial.clear();
    }
    return utterances;
}

std::optional<std::vector<float>> EnergyGate::Flush()
{
    std::optional<std::vector<float>> result;
    if (_open && _voiced >= kMinVoicedFrames)
        result = std::move(_utterance);
    Reset();
    return result;
}

float EnergyGate::Centred(float sample)
{
    _lastOut = sample - _lastIn + kOffsetPole * _lastOut;
    _lastIn = sample;
    return _lastOut;
}

void EnergyGate::Reset()
{
    *this = EnergyGate();
}

double EnergyGate::Floor() const
{
    if (_history.empty())
        return kLowestFloor;
    // The median of what the gate let pass: music that comes and goes between notes stays under it.
    std::vector<double> sorted(_history.begin(), _history.end());
    auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return std::max(*middle, kLowestFloor);
}

std::optional<std::vector<float>> EnergyGate::Frame(std::span<const float> frame)
{
    double energy = EnergyDb(frame);
    bool loud = energy > Floor() + kMargin;

    if (!_open) {
        // Only the background makes the floor, so a long word cannot raise it under itself.
        _history.push_back(energy);
        if (_history.size() > kHistoryFrames)
            _history.pop_front();
        _preroll.insert(_preroll.end(), frame.begin(), frame.end());
        while (_preroll.size() > kPrerollFrames * kFrame)
            _preroll.erase(_preroll.begin(), _preroll.begin() + kFrame);
        _above = loud && _history.size() > kLearnFrames ? _above + 1 : 0;
        if (_above >= kOpenFrames) {
            _open = true;
            _peak = energy;
            _voiced = _above;
            _below = 0;
            _utterance.assign(_preroll.begin(), _preroll.end());
            _preroll.clear();
        }
        return std::nullopt;
    }

    _utterance.insert(_utterance.end(), frame.begin(), frame.end());
    _peak = std::max(_peak, energy);
    if (loud && energy > _peak - kTailDepth) {
        ++_voiced;
        _below = 0;
    } else {
        ++_below;
    }
    if (_below < kCloseFrames && _utterance.size() < kMaxFrames * kFrame)
        return std::nullopt;

    _open = false;
    _above = 0;
    std::optional<std::vector<float>> result;
    if (_voiced >= kMinVoicedFrames)
        result = std::move(_utterance);
    _utterance.clear();
    return result;
}

} // namespace mibble::platform
