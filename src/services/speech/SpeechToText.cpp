/*
 * Update drives everything here: it passes each polled message to Deliver, whose switch calls the
 * handler for that kind, and the handlers parse the text and raise the callbacks. _recording and
 * _time are the shared state: StartRecording sets both, a partial result renews _time, and
 * StopRecording alone clears _recording. Results and errors leave the recording open, so the time
 * limit keeps running until StopRecording is called.
 */
#include "services/speech/SpeechToText.h"

#include "engine/core/Log.h"
#include "engine/ports/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "services/speech/SpeechVocabulary.h"

#include <charconv>
#include <cstdint>

namespace mibble::services {

using engine::Log;
using engine::RecognitionMessageKind;

namespace {

constexpr const char* kTag = "SpeechAndRecord -> [SpeechToText] -> ";

// Accepts the text only when the number fills it entirely: "7" passes, while "", " 7" and "7x"
// fail. After a failure value may still have been written, as "7x" stores 7, so callers use it
// only on true.
template <typename T> bool ParseWhole(const std::string& text, T& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

SpeechToText::SpeechToText(engine::ISpeechRecognizer& recognizer, engine::IClock& clock,
                           engine::PreferenceStore& preferences)
    : _recognizer(recognizer), _clock(clock), _preferences(preferences)
{
}

// The recogniser, clock and preferences count only on the call that creates the component; when
// one is found, the arguments are ignored.
SpeechToText& SpeechToText::Instance(engine::Scene& scene, engine::ISpeechRecognizer& recognizer,
                                     engine::IClock& clock, engine::PreferenceStore& preferences)
{
    if (auto* node = scene.Root().Find("SpeechToText"))
        if (auto* bridge = node->Get<SpeechToText>())
            return *bridge;
    return scene.Root().AddChild("SpeechToText").Add<SpeechToText>(recognizer, clock, preferences);
}

// The codes 1 to 9 match Android's SpeechRecognizer errors; any other number gets the general
// sentence.
std::string SpeechToText::getErrorText(int code)
{
    switch (code) {
    case ERROR_NETWORK_TIMEOUT: return "Network timeout";
    case ERROR_NETWORK: return "Network error";
    case ERROR_AUDIO: return "Audio recording error";
    case ERROR_SERVER: return "error from server";
    case ERROR_CLIENT: return "Client side error";
    case ERROR_SPEECH_TIMEOUT: return "No speech input";
    case ERROR_NO_MATCH: return "No match";
    case ERROR_RECOGNIZER_BUSY: return "RecognitionService busy";
    case ERROR_INSUFFICIENT_PERMISSIONS: return "Insufficient permissions";
    default: return "Didn't understand, please try again.";
    }
}

void SpeechToText::StartRecording(const std::string&)
{
    // The wait is measured from here. With an old _time, the next Update could end the new
    // recording at once.
    _time = _clock.Monotonic();
    _recording = true;
    Log::Info("{}start recording", kTag);
    // The expected word stays set between recordings until SetExpectedWord replaces it, and is
    // empty if that was never called.
    _recognizer.Start(_expectedWord, SpeechVocabulary());
}

void SpeechToText::StopRecording()
{
    // Makes repeated calls harmless, which OnDestroy relies on when nothing is being recorded.
    if (!_recording)
        return;
    Log::Info("{}stop recording", kTag);
    _recording = false;
    _recognizer.Stop();
}

bool SpeechToText::NativeWindowShown() const
{
    return _preferences.GetInt(NATIVE_WINDOW_SHOWN) == 1;
}

void SpeechToText::SetNativeWindowShown(bool shown)
{
    _preferences.SetInt(NATIVE_WINDOW_SHOWN, shown ? 1 : 0);
}

engine::Task<bool> SpeechToText::RequestPermissionStatusAsync()
{
    if (permissionStatus)
        co_return true;
    SetNativeWindowShown(true);
    co_return permissionStatus;
}

void SpeechToText::onPartialResults(const std::string& text)
{
    // Each partial result restarts the wait: a recording begun at 10 s would end after 17 s, but a
    // partial result at 15 s moves that to 22 s.
    _time = _clock.Monotonic();
    Log::Info("{}on partial result {}", kTag, text);
    onPartialResultsCallback.Invoke(text);
}

void SpeechToText::onResults(const std::string& text)
{
    Log::Info("{}On Results (in) {} ", kTag, text);
    if (onResultCallback.Empty())
        return;
    Log::Info("{}On Results not null:  {} ", kTag, text);
    onResultCallback.Invoke(text);
}

void SpeechToText::onError(const std::string& text)
{
    std::int32_t code = 0;
    // Listeners get both the sentence and the code, so "7" arrives as "No match" and 7. Text that
    // is not a whole number reaches no listener.
    if (!ParseWhole(text, code)) {
        Log::Warning("{}an error code that is not a number: \"{}\"", kTag, text);
        return;
    }
    onErrorCallback.Invoke(getErrorText(code), code);
}

void SpeechToText::onErrorMessage(const std::string& text)
{
    Log::Info("{}", text);
}

void SpeechToText::onMessage(const std::string& text)
{
    Log::Info("[Assistant] message {}", text);
}

void SpeechToText::onReadyForSpeech(const std::string& text)
{
    Log::Info("{}", text);
    onReadyForSpeechCallback.Invoke(text);
}

void SpeechToText::onBeginningOfSpeech(const std::string& text)
{
    Log::Info("{}", text);
    onBeginningOfSpeechCallback.Invoke();
}

void SpeechToText::onEndOfSpeech(const std::string&) {}

void SpeechToText::onRmsChanged(const std::string& text)
{
    float level = 0;
    if (ParseWhole(text, level))
        onRmsChangedCallback.Invoke(level);
}

// Only the exact text "true" counts as granted; "True" or "1" is reported as false.
void SpeechToText::onRequestPermissionStatus(const std::string& text)
{
    onRequestPermissionStatusCallback.Invoke(text == "true");
}

void SpeechToText::Deliver(const engine::RecognitionMessage& message)
{
    switch (message.kind) {
    case RecognitionMessageKind::ReadyForSpeech: onReadyForSpeech(message.text); break;
    case RecognitionMessageKind::BeginningOfSpeech: onBeginningOfSpeech(message.text); break;
    case RecognitionMessageKind::EndOfSpeech: onEndOfSpeech(message.text); break;
    case RecognitionMessageKind::PartialResults: onPartialResults(message.text); break;
    case RecognitionMessageKind::Results: onResults(message.text); break;
    case RecognitionMessageKind::Error: onError(message.text); break;
    case RecognitionMessageKind::ErrorMessage: onErrorMessage(message.text); break;
    case RecognitionMessageKind::RmsChanged: onRmsChanged(message.text); break;
    case RecognitionMessageKind::RequestPermissionStatus: onRequestPermissionStatus(message.text); break;
    }
}

void SpeechToText::Update(double)
{
    for (const auto& message : _recognizer.Poll())
        Deliver(message);
    // Checked after the messages, so a partial result polled in this frame renews the wait before
    // it is measured. Exactly 7 s is still in time.
    if (!_recording || _clock.Monotonic() - _time <= kTimeoutSeconds)
        return;
    Log::Error("{}Record time out ios", kTag);
    // Stopping comes before the callback so that a listener may start the next recording from
    // inside it; in the other order that new recording would be stopped straight away.
    StopRecording();
    onResultCallback.Invoke("nil");
}

void SpeechToText::OnDestroy()
{
    StopRecording();
    _recognizer.Rest();
}

} // namespace mibble::services
