/*
 * Speaks text with Flite, either aloud through the audio port or into numbered WAV files. Speak
 * and Synthesize both get their samples from Render and report through a queue of named messages
 * that Poll empties. Poll also keeps the time of spoken text: it sends the start message and, once
 * the sound's length has passed, the done message, so it has to be called regularly. Configure
 * changes the voice itself and so affects whatever is rendered afterwards.
 */
#include "platform/tts/FliteSpeech.h"

#include <flite/flite.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* voice);
}

namespace mibble::platform {

namespace {
float Clamped(float factor) { return std::clamp(factor, 0.5f, 2.0f); }

// Takes the language by value so that it can be lowered in place. "en_US" and "EN-gb" pass, while
// "enx" does not, because a longer tag needs a separator.
bool English(std::string language)
{
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language == "en" || language == "eng" || language.starts_with("en-") || language.starts_with("en_");
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
} // namespace

// Writes 16-bit PCM behind a 44-byte header. Sizes are 32-bit, so the samples must stay below 4
// GB.
std::vector<std::uint8_t> EncodeWav(const engine::SoundBuffer& sound)
{
    auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    auto channels = static_cast<std::uint32_t>(sound.channels);
    auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* four) { out.insert(out.end(), four, four + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36 plus the data.
    PutLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per frame: 16000 Hz mono gives 32000 and 2.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    tag("data");
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : sound.samples)
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

FliteSpeech::FliteSpeech(engine::IAudio& audio, engine::IFileSystem& files, std::filesystem::path outputFolder)
    : _audio(audio), _files(files), _outputFolder(std::move(outputFolder))
{
    flite_init();
    _voice = register_cmu_us_slt(nullptr);
    if (!_voice)
        throw std::runtime_error("the speech voice could not be loaded");
    // The voice's own pitch is read once, before Configure can overwrite it, so that repeated
    // settings scale the original and do not build on each other.
    _basePitch = get_param_float(_voice->features, "int_f0_target_mean", 100);
}

FliteSpeech::~FliteSpeech()
{
    _speaking.reset();
    unregister_cmu_us_slt(_voice);
}

void FliteSpeech::Configure(const std::string& language, float pitch, float rate)
{
    feat_set_float(_voice->features, "int_f0_target_mean", _basePitch * Clamped(pitch));
    // Stretch is the inverse of rate: a rate of 2 halves the duration, and a rate of 5 is first
    // held to 2.
    feat_set_float(_voice->features, "duration_stretch", 1.0f / Clamped(rate));
    // Pitch and rate are applied whatever the language; only the answer depends on it.
    _messages.push_back({"onSettingResult", std::to_string(English(language) ? engine::LANG_AVAILABLE : engine::LANG_NOT_SUPPORTED)});
}

std::shared_ptr<engine::SoundBuffer> FliteSpeech::Render(const std::string& text)
{
    cst_wave* wave = text.empty() ? nullptr : flite_text_to_wave(text.c_str(), _voice);
    // Empty text and a wave without samples both end as an error message and a null result, which
    // callers must check.
    if (!wave || cst_wave_num_samples(wave) == 0) {
        if (wave)
            delete_wave(wave);
        _messages.push_back({"onError", "nothing to say"});
        return nullptr;
    }
    auto sound = std::make_shared<engine::SoundBuffer>();
    sound->name = "speech";
    sound->sampleRate = cst_wave_sample_rate(wave);
    sound->channels = std::max(1, cst_wave_num_channels(wave));
    // Flite counts samples per channel, so the total is that count times the channels.
    auto count = static_cast<std::size_t>(cst_wave_num_samples(wave)) * static_cast<std::size_t>(sound->channels);
    sound->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        sound->samples[i] = cst_wave_samples(wave)[i];
    delete_wave(wave);
    return sound;
}

void FliteSpeech::Speak(const std::string& text)
{
    // Earlier speech stops before rendering, so it falls silent even when the new text yields
    // nothing. Speech cut off this way gets no "onDone".
    Stop();
    auto sound = Render(text);
    if (!sound)
        return;
    _speaking = _audio.CreateVoice(engine::MixerGroup::Voice);
    _speaking->SetBuffer(sound);
    _speaking->Play(0);
    _spoken = std::move(sound);
    _speakingLength = _spoken->Length();
    // A negative start means that Poll has not yet seen this speech.
    _speakingStarted = -1;
    _speakingNow = true;
}

void FliteSpeech::Synthesize(const std::string& text)
{
    auto sound = Render(text);
    if (!sound)
        return;
    try {
        _files.CreateDirectories(_outputFolder);
        // The number rises before the write, so a failed attempt uses one up and successive files
        // from this object get different names.
        auto path = _outputFolder / fmt::format("speech-{}.wav", ++_synthesized);
        _files.WriteAtomic(path, EncodeWav(*sound));
        _messages.push_back({"onSynthesizeSpeech", path.string()});
        _messages.push_back({"onDone", ""});
    } catch (const engine::FileError& error) {
        _messages.push_back({"onError", error.what()});
    }
}

void FliteSpeech::Stop()
{
    if (_speaking)
        _speaking->Stop();
    _speaking.reset();
    _spoken.reset();
    _speakingNow = false;
}

std::vector<engine::SpeechMessage> FliteSpeech::Poll(double now)
{
    // Speak is given no time, so the clock starts at the first Poll after it. The times passed in
    // must not be negative, or the start would be taken again.
    if (_speakingNow && _speakingStarted < 0) {
        _speakingStarted = now;
        _messages.push_back({"onStart", ""});
    }
    // A sound of 1.5 seconds first polled at 10.0 is done at the first Poll from 11.5 on. The end
    // is judged by the clock alone, without asking the audio voice.
    if (_speakingNow && now >= _speakingStarted + _speakingLength) {
        Stop();
        _messages.push_back({"onDone", ""});
    }
    std::vector<engine::SpeechMessage> due(_messages.begin(), _messages.end());
    _messages.clear();
    return due;
}

} // namespace mibble::platform
