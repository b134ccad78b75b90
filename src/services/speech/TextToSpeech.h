// The bridge to the device's voice: calls it by name, turns its messages into listeners and awaitable results.
// Awaitable forms end only through the voice's messages; stopping does not end them.
#pragma once
#include "engine/ports/TextToSpeech.h"
#include "engine/tasks/Task.h"
#include "utils/events/Event.h"

#include <string>

namespace mibble::engine {
class Engine;
}

namespace mibble::services::speech {

class TextToSpeech {
public:
    // Takes the voice's messages once a frame.
    TextToSpeech(engine::ITextToSpeech& plugin, engine::Engine& engine);
    TextToSpeech(const TextToSpeech&) = delete;
    TextToSpeech& operator=(const TextToSpeech&) = delete;

    void Setting(const std::string& language, float pitch, float rate);
    void StartSpeak(const std::string& message);
    // Ends at the next "done", whoever started what is being spoken.
    engine::Task<> StartSpeakAsync(std::string message);
    void SynthesizeSpeech(const std::string& message);
    // The path of the written file, once both the path and "done" have come, in either order.
    engine::Task<std::string> SynthesizeSpeechAsync(std::string message);
    void StopSpeak();

    // One message of the voice, by its method name.
    void OnMessage(const std::string& method, const std::string& text);

    utils::Event<>& OnStartCallBack() { return _onStart; }
    utils::Event<>& OnDoneCallback() { return _onDone; }
    utils::Event<std::string>& OnSynthesizedSpeechCallback() { return _onSynthesizedSpeech; }
    utils::Event<std::string>& OnSpeakRangeCallback() { return _onSpeakRange; }

    float Pitch() const { return _pitch; }
    float Rate() const { return _rate; }

private:
    void OnSettingResult(const std::string& text);

    engine::ITextToSpeech& _plugin;
    utils::InvokableEvent<> _onStart;
    utils::InvokableEvent<> _onDone;
    utils::InvokableEvent<std::string> _onSynthesizedSpeech;
    utils::InvokableEvent<std::string> _onSpeakRange;
    float _pitch = 1;
    float _rate = 1;
    engine::Subscription _frames;
};

} // namespace mibble::services::speech
