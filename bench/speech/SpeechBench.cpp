// How well the word recogniser hears real voices: recordings of single words, clean, raised six semitones as a
// child's voice stands higher, and with our own music behind them; wrong words, silence, noise and the music alone;
// then a few through the app's own path in real time. How long the answer takes is the wall clock's, and "alone"
// as it would be with a processor to itself, which a busy build machine does not give.
// `run` beside this file prepares the recordings and starts it.
#include "platform/audio/SoundDecoder.h"
#include "platform/speech/EnergyGate.h"
#include "platform/speech/Resample.h"
#include "platform/speech/SpeechWorker.h"
#include "platform/speech/WordDecoder.h"
#include "services/speech/SpeechVocabulary.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <span>
#include <thread>

namespace fs = std::filesystem;
using namespace mibble;
using platform::kSpeechRate;

namespace {

constexpr double kLead = 0.5;        // seconds of quiet or tune before the word, as the microphone opens early
constexpr double kTail = 1.5;
constexpr double kTuneBelowVoice = 15; // dB

struct Recording {
    std::string word;
    std::vector<float> samples;
};

struct Outcome {
    std::optional<std::string> heard;
    double latency = 0; // seconds from the word's end to the answer
    double latencyAlone = 0; // as it would be with the processor to itself: the cut, then decoding's processor time
    double cut = 0;     // of which the gate's wait for the word's end, the same on every run
};

std::vector<float> Load(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return platform::ToSpeechRate(*platform::DecodeSound(bytes, file.filename().string()));
}

// Recordings are named after their word, some behind a scene's prefix, a few run together or misspelt.
std::string WordOf(const fs::path& file)
{
    static const std::map<std::string, std::string> fixed = {
        {"broccolli", "broccoli"}, {"sphynx", "sphinx"}, {"fallingstar", "falling star"},
        {"palmtree", "palm tree"}, {"moonwalker", "moon walker"}};
    auto name = file.stem().string();
    if (auto cut = name.find('_'); cut != std::string::npos)
        name = name.substr(cut + 1);
    auto found = fixed.find(name);
    return found == fixed.end() ? name : found->second;
}

std::vector<Recording> LoadFolder(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Recording> recordings;
    for (const auto& file : files)
        recordings.push_back({WordOf(file), Load(file)});
    return recordings;
}

double Mean(std::span<const float> samples)
{
    double sum = 0;
    for (float s : samples)
        sum += s;
    return sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1));
}

// How loud, around the recording's own offset: a few recordings stand far off zero, which is no sound.
double Rms(std::span<const float> samples)
{
    double mean = Mean(samples), sum = 0;
    for (float s : samples)
        sum += (s - mean) * (s - mean);
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

constexpr std::size_t kFrame = 160;

std::vector<double> FrameRms(std::span<const float> samples)
{
    std::vector<double> energy;
    for (std::size_t i = 0; i + kFrame <= samples.size(); i += kFrame)
        energy.push_back(Rms(samples.subspan(i, kFrame)));
    return energy;
}

// The word's loud part: frames within 30 dB of the loudest.
std::pair<std::size_t, std::size_t> Voiced(std::span<const float> samples)
{
    auto energy = FrameRms(samples);
    double loudest = *std::max_element(energy.begin(), energy.end());
    std::size_t first = energy.size(), last = 0;
    for (std::size_t i = 0; i < energy.size(); ++i)
        if (energy[i] > loudest * 0.0316) {
            first = std::min(first, i);
            last = i;
        }
    return {first * kFrame, (last + 1) * kFrame};
}

struct Scene {
    std::vector<float> samples;
    std::size_t wordEnd = 0;
};

Scene Place(const Recording& recording, const std::vector<float>* tune)
{
    auto lead = static_cast<std::size_t>(kLead * kSpeechRate);
    auto tail = static_cast<std::size_t>(kTail * kSpeechRate);
    std::span<const float> word = recording.samples;
    auto [first, last] = Voiced(word);
    // The room goes on around the recording as its quietest tenth sounds: its hiss and its offset.
    auto energy = FrameRms(word);
    std::vector<std::size_t> order(energy.size());
    std::iota(order.begin(), order.end(), 0);
    auto tenth = order.begin() + static_cast<long>(order.size() / 10);
    std::nth_element(order.begin(), tenth, order.end(), [&](auto a, auto b) { return energy[a] < energy[b]; });
    double offset = 0;
    for (auto at = order.begin(); at <= tenth; ++at)
        offset += Mean(word.subspan(*at * kFrame, kFrame));
    offset /= static_cast<double>(tenth - order.begin() + 1);
    std::mt19937 random(static_cast<unsigned>(word.size()));
    std::normal_distribution<float> room(static_cast<float>(offset), static_cast<float>(energy[*tenth]));
    Scene scene;
    scene.samples.resize(lead + word.size() + tail);
    for (auto& s : scene.samples)
        s = room(random);
    std::copy(word.begin(), word.end(), scene.samples.begin() + static_cast<long>(lead));
    scene.wordEnd = lead + last;
    if (tune) {
        double voice = Rms(std::span(recording.samples).subspan(first, last - first));
        double gain = voice * std::pow(10.0, -kTuneBelowVoice / 20) / Rms(*tune);
        for (std::size_t i = 0; i < scene.samples.size(); ++i)
            scene.samples[i] += static_cast<float>((*tune)[i % tune->size()] * gain);
    }
    return scene;
}

class Listener {
public:
    Listener() : _decoder(platform::InstalledSpeechModel()) {}

    // Feeds the scene as a microphone would, 20 ms at a time, and answers with the first word heard.
    Outcome Listen(const Scene& scene, const std::string& expected)
    {
        _decoder.Expect(expected, services::SpeechVocabulary());
        platform::EnergyGate gate;
        constexpr std::size_t chunk = 320;
        for (std::size_t at = 0; at < scene.samples.size(); at += chunk) {
            auto piece = std::span(scene.samples).subspan(at, std::min(chunk, scene.samples.size() - at));
            for (auto& utterance : gate.Feed(piece))
                if (auto outcome = Judge(utterance, gate.Fed(), scene.wordEnd))
                    return *outcome;
        }
        if (auto utterance = gate.Flush())
            if (auto outcome = Judge(*utterance, scene.samples.size(), scene.wordEnd))
                return *outcome;
        return {};
    }

    double decodeSeconds = 0;
    double decodeProcessorSeconds = 0; // less than the above on a busy machine, where others take the processor

private:
    std::optional<Outcome> Judge(const std::vector<float>& utterance, std::size_t cutAt, std::size_t wordEnd)
    {
        auto start = std::chrono::steady_clock::now();
        auto processorStart = std::clock(); // the bench's only thread here
        auto heard = _decoder.Judge(utterance);
        double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        decodeSeconds += spent;
        double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        decodeProcessorSeconds += processor;
        if (!heard)
            return std::nullopt;
        double waited = (static_cast<double>(cutAt) - static_cast<double>(wordEnd)) / kSpeechRate;
        return Outcome{heard, waited + spent, waited + processor, waited};
    }

    platform::WordDecoder _decoder;
};

struct Tally {
    int trials = 0;
    int hits = 0;
    std::vector<double> latencies;
    std::vector<double> latenciesAlone; // none where only the wall clock tells
    std::vector<std::string> misses;
    std::vector<std::string> trialsHeard; // one line a trial, so that two runs can be compared recording by recording

    void Print(const std::string& what, std::ofstream& listing) const
    {
        for (const auto& line : trialsHeard)
            listing << what << ": " << line << '\n';
        auto at = [](std::vector<double> sorted, double q) {
            std::sort(sorted.begin(), sorted.end());
            return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
        };
        fmt::print("{:<28} {:>3}/{:<3} {:5.1f}%", what, hits, trials, 100.0 * hits / std::max(trials, 1));
        if (!latencies.empty())
            fmt::print("   answer after the word: median {:.2f} s, 95% {:.2f} s, max {:.2f} s", at(latencies, 0.5),
                       at(latencies, 0.95), at(latencies, 1.0));
        if (!latenciesAlone.empty())
            fmt::print(" (alone {:.2f}, {:.2f}, {:.2f} s)", at(latenciesAlone, 0.5), at(latenciesAlone, 0.95),
                       at(latenciesAlone, 1.0));
        fmt::print("\n");
        if (!misses.empty())
            fmt::print("    {}\n", fmt::join(misses, ", "));
    }
};

Tally Accept(Listener& listener, const std::vector<Recording>& recordings, const std::vector<float>* tune)
{
    Tally tally;
    for (const auto& recording : recordings) {
        auto outcome = listener.Listen(Place(recording, tune), recording.word);
        ++tally.trials;
        tally.trialsHeard.push_back(
            fmt::format("{} -> {}, cut {:.2f} s after it", recording.word, outcome.heard.value_or("-"), outcome.cut));
        if (outcome.heard == recording.word) {
            ++tally.hits;
            tally.latencies.push_back(outcome.latency);
            tally.latenciesAlone.push_back(outcome.latencyAlone);
        } else {
            tally.misses.push_back(fmt::format("{}->{}", recording.word, outcome.heard.value_or("-")));
        }
    }
    return tally;
}

// Each recording judged as if the stage waited for another word.
Tally Wrong(Listener& listener, const std::vector<Recording>& recordings)
{
    Tally tally;
    for (std::size_t i = 0; i < recordings.size(); ++i)
        for (std::size_t shift : {1u, 7u, 23u}) {
            const auto& other = recordings[(i + shift) % recordings.size()].word;
            if (other == recordings[i].word)
                continue;
            auto outcome = listener.Listen(Place(recordings[i], nullptr), other);
            ++tally.trials;
            tally.trialsHeard.push_back(
                fmt::format("{} waiting for {} -> {}", recordings[i].word, other, outcome.heard.value_or("-")));
            if (outcome.heard == other) {
                ++tally.hits;
                tally.misses.push_back(fmt::format("{} as {}", recordings[i].word, other));
            }
        }
    return tally;
}

Tally Quiet(Listener& listener, const std::vector<float>& sound, const std::vector<Recording>& recordings)
{
    Tally tally;
    Scene scene{sound, 0};
    for (std::size_t i = 0; i < recordings.size(); i += 4) {
        auto outcome = listener.Listen(scene, recordings[i].word);
        ++tally.trials;
        tally.trialsHeard.push_back(fmt::format("waiting for {} -> {}", recordings[i].word, outcome.heard.value_or("-")));
        if (outcome.heard) {
            ++tally.hits;
            tally.misses.push_back(*outcome.heard);
        }
    }
    return tally;
}

// The app's own path, for the answer's delay: the recogniser's thread fed as the microphone feeds it, in real time,
// and asked for answers once a frame. Real time is slow, so only a few recordings go this way.
Tally InTheApp(const std::vector<Recording>& recordings)
{
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t microphoneChunk = 512; // what the microphone hands over at a time
    constexpr auto frame = std::chrono::milliseconds(16);
    platform::SpeechWorker worker(platform::InstalledSpeechModel());
    Tally tally;
    for (std::size_t i = 0; i < recordings.size(); i += 12) {
        auto scene = Place(recordings[i], nullptr);
        worker.Start(recordings[i].word, services::SpeechVocabulary());
        std::optional<std::string> heard;
        double latency = 0;
        auto start = Clock::now();
        double length = static_cast<double>(scene.samples.size()) / kSpeechRate;
        for (std::size_t fed = 0; !heard;) {
            double now = std::chrono::duration<double>(Clock::now() - start).count();
            if (now > length + 2)
                break;
            auto captured = std::min(static_cast<std::size_t>(now * kSpeechRate), scene.samples.size());
            for (; fed + microphoneChunk <= captured; fed += microphoneChunk)
                worker.Feed(std::span(scene.samples).subspan(fed, microphoneChunk));
            for (const auto& message : worker.Poll())
                if (message.kind == engine::RecognitionMessageKind::PartialResults && !heard) {
                    heard = message.text;
                    latency = now - static_cast<double>(scene.wordEnd) / kSpeechRate;
                }
            std::this_thread::sleep_for(frame);
        }
        worker.Stop();
        worker.Settle();
        worker.Poll();
        ++tally.trials;
        tally.trialsHeard.push_back(fmt::format("{} -> {}", recordings[i].word, heard.value_or("-")));
        if (heard == recordings[i].word) {
            ++tally.hits;
            tally.latencies.push_back(latency);
        } else {
            tally.misses.push_back(fmt::format("{}->{}", recordings[i].word, heard.value_or("-")));
        }
    }
    return tally;
}

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        fmt::print(stderr, "usage: bench_speech FOLDER [LISTING] (FOLDER with clean/, high/ and tune.wav; see "
                           "bench/speech/run; LISTING gets what each trial heard)\n");
        return 2;
    }
    fs::path folder = argv[1];
    std::ofstream listing; // left closed without a LISTING, so nothing is written
    if (argc == 3)
        listing.open(argv[2]);
    auto clean = LoadFolder(folder / "clean");
    auto high = LoadFolder(folder / "high");
    auto tune = Load(folder / "tune.wav");

    long before = ResidentKilobytes();
    auto start = std::chrono::steady_clock::now();
    Listener listener;
    double loading = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("model loads in {:.0f} ms and {:.1f} MB; {} recordings, {} words in the vocabulary\n", loading * 1000,
               (ResidentKilobytes() - before) / 1024.0, clean.size(), services::SpeechVocabulary().size());

    Accept(listener, clean, nullptr).Print("accepted, clean", listing);
    Accept(listener, high, nullptr).Print("accepted, +6 semitones", listing);
    Accept(listener, clean, &tune).Print("accepted, music behind", listing);
    Accept(listener, high, &tune).Print("accepted, +6 and music", listing);
    Wrong(listener, clean).Print("wrong words accepted", listing);

    std::vector<float> silence(3 * kSpeechRate, 0.0f);
    std::mt19937 random(7);
    // Hiss that comes and goes, as a door, a fan or a rustle would.
    std::normal_distribution<float> hiss(0.0f, 1.0f);
    std::vector<float> noise(3 * kSpeechRate);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = hiss(random) * ((i / 6400) % 2 ? 0.05f : 0.002f);
    std::vector<float> music(tune.begin(), tune.begin() + std::min<std::size_t>(tune.size(), 5 * kSpeechRate));
    for (auto& s : music)
        s *= 0.3f;
    Quiet(listener, silence, clean).Print("silence accepted", listing);
    Quiet(listener, noise, clean).Print("noise accepted", listing);
    Quiet(listener, music, clean).Print("music alone accepted", listing);
    fmt::print("decoding took {:.1f} s in all, {:.1f} s of it on the processor\n", listener.decodeSeconds,
               listener.decodeProcessorSeconds);
    InTheApp(clean).Print("in the app, in real time", listing);
}
