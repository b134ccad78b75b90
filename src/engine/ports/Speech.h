// Hearing the child: a recogniser that listens for one expected word and answers with the messages of a native
// speech plugin. The engine polls it once a frame, so whatever a back end does in the background stays there.
#pragma once
#include <string>
#include <vector>

namespace mibble::engine {

// The plugin's message methods, in its own words.
enum class RecognitionMessageKind {
    ReadyForSpeech,
    BeginningOfSpeech,
    EndOfSpeech,
    PartialResults,
    Results,
    Error,
    ErrorMessage,
    RmsChanged,
    RequestPermissionStatus,
};

struct RecognitionMessage {
    RecognitionMessageKind kind;
    // The message's one text argument; an error carries its code as decimal text.
    std::string text;
    bool operator==(const RecognitionMessage&) const = default;
};

// Error codes a recogniser answers with.
enum class RecognitionError { NetworkTimeout = 1, Network, Audio, Server, Client, SpeechTimeout, NoMatch, RecognizerBusy, InsufficientPermissions };

class ISpeechRecognizer {
public:
    virtual ~ISpeechRecognizer() = default;
    // Listens until Stop, judging what it hears against `vocabulary`, most readily as `expectedWord`. A new Start
    // begins anew. Failures, a word it cannot know among them, come back as Error messages, never as throws.
    virtual void Start(std::string expectedWord, std::vector<std::string> vocabulary) = 0;
    virtual void Stop() = 0;
    // Nothing will listen for a while (the scene that listened is gone): a back end may let its model go, to load
    // it again at the next Start.
    virtual void Rest() {}
    // The messages since the last poll, oldest first.
    virtual std::vector<RecognitionMessage> Poll() = 0;
};

} // namespace mibble::engine
