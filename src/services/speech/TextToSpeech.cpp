/*
 * Polls the voice in the Input phase of each frame and lets OnMessage turn method names into
 * events. The awaitable calls wait on those same events, so they can finish only while messages
 * keep being delivered.
 */
#include "services/speech/TextToSpeech.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/tasks/CompletionSource.h"

#include <charconv>

namespace mibble::services::speech {

using engine::Log;

TextToSpeech::TextToSpeech(engine::ITextToSpeech& plugin, engine::Engine& engine) : _plugin(plugin)
{
    // The handler holds this and a reference to the engine, so both must outlive the subscription
    // in _frames.
    _frames = engine.OnFrame(engine::FramePhase::Input, [this, &engine](double) {
        for (const auto& message : _plugin.Poll(engine.Tasks().Now()))
            OnMessage(message.method, message.text);
    });
}

void TextToSpeech::Setting(const std::string& language, float pitch, float rate)
{
    // Pitch() and Rate() report what was last asked for, whatever the voice answers.
    _pitch = pitch;
    _rate = rate;
    _plugin.Configure(language, pitch, rate);
}

void TextToSpeech::StartSpeak(const std::string& message) { _plugin.Speak(message); }

engine::Task<> TextToSpeech::StartSpeakAsync(std::string message)
{
    Log::Info("start speak {}", message);
    engine::CompletionSource<> done;
    // Listening starts before speaking, so a "done" that follows at once is not missed. The
    // subscription lives in the coroutine until the wait ends.
    auto handler = _onDone.AddListener([done]() mutable {
        Log::Info("on complete");
        done.SetResult();
    });
    StartSpeak(message);
    co_await done;
}

void TextToSpeech::SynthesizeSpeech(const std::string& message) { _plugin.Synthesize(message); }

engine::Task<std::string> TextToSpeech::SynthesizeSpeechAsync(std::string message)
{
    engine::CompletionSource<std::string> path;
    // Two separate sources let either message come first: a "done" that precedes the path is
    // already recorded when its await is reached.
    engine::CompletionSource<> done;
    auto pathHandler = _onSynthesizedSpeech.AddListener([path](const std::string& file) mutable { path.SetResult(file); });
    auto doneHandler = _onDone.AddListener([done]() mutable { done.SetResult(); });
    SynthesizeSpeech(message);
    std::string file = co_await path;
    co_await done;
    co_return file;
}

void TextToSpeech::StopSpeak() { _plugin.Stop(); }

void TextToSpeech::OnMessage(const std::string& method, const std::string& text)
{
    // Unknown methods are ignored, and so is a speech range with empty text.
    if (method == "onStart")
        _onStart.Invoke();
    else if (method == "onDone")
        _onDone.Invoke();
    else if (method == "onSynthesizeSpeech")
        _onSynthesizedSpeech.Invoke(text);
    else if (method == "onSpeechRange" && !text.empty())
        _onSpeakRange.Invoke(text);
    else if (method == "onSettingResult")
        OnSettingResult(text);
}

void TextToSpeech::OnSettingResult(const std::string& text)
{
    int code = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be a number: "0" is accepted, "0 " only earns the warning. The outcome
    // is logged and changes no state.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        Log::Warning("The language setting answered with {:?}, which is not a number", text);
        return;
    }
    if (code == engine::LANG_MISSING_DATA || code == engine::LANG_NOT_SUPPORTED)
        Log::Info("This Language is not supported");
    else
        Log::Info("This Language valid");
}

} // namespace mibble::services::speech
