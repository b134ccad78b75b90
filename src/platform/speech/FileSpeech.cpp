#include "platform/speech/FileSpeech.h"

#include "platform/audio/SoundDecoder.h"
#include "platform/speech/Resample.h"

#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace mibble::platform {

namespace {

// Enough quiet before the sound for the gate to learn the floor, and after it for the gate to close.
constexpr double kQuietBefore = 0.5;
constexpr double kQuietAfter = 1.0;

} // namespace

void FileSpeech::Start(std::string expectedWord, std::vector<std::string> vocabulary)
{
    _listening = true;
    _worker.Start(std::move(expectedWord), std::move(vocabulary));
    _worker.Post({engine::RecognitionMessageKind::ReadyForSpeech, "ready for speech"});
}

void FileSpeech::Stop()
{
    _listening = false;
    _worker.Stop();
}

void FileSpeech::Rest()
{
    Stop();
    _worker.Rest();
}

void FileSpeech::Say(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw engine::MediaError(fmt::format("cannot read {}", file.string()));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto samples = ToSpeechRate(*DecodeSound(bytes, file.filename().string()));
    if (!_listening)
        return;
    _worker.Feed(std::vector<float>(static_cast<std::size_t>(kQuietBefore * kSpeechRate), 0.0f));
    _worker.Feed(samples);
    _worker.Feed(std::vector<float>(static_cast<std::size_t>(kQuietAfter * kSpeechRate), 0.0f));
    _worker.Settle();
}

} // namespace mibble::platform
