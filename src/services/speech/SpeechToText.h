// The app's one way to hear the child: it forwards recordings to the speech recogniser, turns the recogniser's
// messages into callbacks, and ends a recording that nothing has answered for 7 s with the result "nil".
#pragma once
#include "engine/ports/Speech.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "utils/events/Event.h"

#include <string>

namespace mibble::engine {
class IClock;
class PreferenceStore;
class Scene;
} // namespace mibble::engine

namespace mibble::services {

class SpeechToText final : public engine::Component {
public:
    static constexpr int ERROR_NETWORK_TIMEOUT = 1;
    static constexpr int ERROR_NETWORK = 2;
    static constexpr int ERROR_AUDIO = 3;
    static constexpr int ERROR_SERVER = 4;
    static constexpr int ERROR_CLIENT = 5;
    static constexpr int ERROR_SPEECH_TIMEOUT = 6;
    static constexpr int ERROR_NO_MATCH = 7;
    static constexpr int ERROR_RECOGNIZER_BUSY = 8;
    static constexpr int ERROR_INSUFFICIENT_PERMISSIONS = 9;
    static constexpr const char* NATIVE_WINDOW_SHOWN = "SPEECH_REGOGNISE_NATIVE_WINDOW_SHOWN";
    static constexpr double kTimeoutSeconds = 7.0;

    // `clock` gives real time, which a pause does not stop.
    SpeechToText(engine::ISpeechRecognizer& recognizer, engine::IClock& clock, engine::PreferenceStore& preferences);

    // The scene's bridge on its node "SpeechToText", made on first use; the next scene gets its own.
    static SpeechToText& Instance(engine::Scene& scene, engine::ISpeechRecognizer& recognizer, engine::IClock& clock,
                                  engine::PreferenceStore& preferences);

    static std::string getErrorText(int code);

    utils::InvokableEvent<std::string> onResultCallback;
    utils::InvokableEvent<std::string> onPartialResultsCallback;
    utils::InvokableEvent<std::string, int> onErrorCallback;
    utils::InvokableEvent<bool> onRequestPermissionStatusCallback;
    utils::InvokableEvent<std::string> onReadyForSpeechCallback;
    utils::InvokableEvent<float> onRmsChangedCallback;
    utils::InvokableEvent<> onBeginningOfSpeechCallback;
    bool permissionStatus = false;

    // Recordings take no word, so the recogniser learns here which one to listen for most readily.
    void SetExpectedWord(std::string word) { _expectedWord = std::move(word); }
    void StartRecording(const std::string& message = "");
    void StopRecording();
    bool Recording() const { return _recording; }

    bool NativeWindowShown() const;
    void SetNativeWindowShown(bool shown);
    engine::Task<bool> RequestPermissionStatusAsync();

    // The recogniser's messages, by the names it sends them under.
    void onPartialResults(const std::string& text);
    void onResults(const std::string& text);
    void onError(const std::string& text);
    void onErrorMessage(const std::string& text);
    void onMessage(const std::string& text);
    void onReadyForSpeech(const std::string& text);
    void onBeginningOfSpeech(const std::string& text);
    void onEndOfSpeech(const std::string& text);
    void onRmsChanged(const std::string& text);
    void onRequestPermissionStatus(const std::string& text);

protected:
    void Update(double deltaSeconds) override;
    void OnDestroy() override;

private:
    void Deliver(const engine::RecognitionMessage& message);

    engine::ISpeechRecognizer& _recognizer;
    engine::IClock& _clock;
    engine::PreferenceStore& _preferences;
    std::string _expectedWord;
    bool _recording = false;
    double _time = 0;
};

} // namespace mibble::services
