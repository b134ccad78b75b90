// Between the speech bridge and the speak-and-repeat screen: it turns the bridge's partial results into heard
// texts and its empty final results into silence, and judges whether a heard text is the word being taught.
#pragma once
#include "engine/scene/Component.h"
#include "games/words/speech/SpeechValidationData.h"
#include "utils/events/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace mibble::services {
class SpeechToText;
namespace remote_config {
class IRemoteConfigService;
}
} // namespace mibble::services

namespace mibble::games::words {

class SpeechRecognizer final : public engine::Component {
public:
    static constexpr const char* VariantsKey = "speechValidationVariants";

    SpeechRecognizer(services::SpeechToText& speechToText, services::remote_config::IRemoteConfigService& remoteConfigService);

    // Tells the bridge which word of the level to listen for most readily: the word's first variant, or the
    // level id read as words.
    void ListenFor(const std::string& levelId);
    void StartRecording();
    void StopRecording();
    bool ValidateSpeech(const std::string& currentWord, const std::string& currentSpeech) const;

    utils::Event<>& OnUserSilence() { return _onUserSilence; }
    utils::Event<std::string>& OnSpeechResult() { return _onSpeechResult; }
    utils::Event<std::string>& OnSpeechPartialResult() { return _onSpeechPartialResult; }
    utils::Event<std::string>& OnRecognitionError() { return _onRecognitionError; }

    void HandleSpeechResult(const std::string& text);
    void HandlePartialResult(const std::string& text);
    void HandleSpeechError(const std::string& message, int code);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    services::SpeechToText& _speechToText;
    std::optional<std::vector<SpeechValidationData>> _wordsVariation;
    utils::InvokableEvent<> _onUserSilence;
    utils::InvokableEvent<std::string> _onSpeechResult;
    utils::InvokableEvent<std::string> _onSpeechPartialResult;
    utils::InvokableEvent<std::string> _onRecognitionError;
    std::string _lastPartialResult;
    engine::Subscription _result, _partial, _error;
};

} // namespace mibble::games::words
