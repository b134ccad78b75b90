/*
 * Passes speech from the bridge on to its listeners and decides whether a heard text counts as the
 * taught word. Start joins three of the bridge's callbacks: partial results that hold words go out
 * as speech results, an empty final result goes out as silence, and errors are logged. The remote
 * list of variants, read once in the constructor, steers both ListenFor and ValidateSpeech;
 * without it they work from the id or word they are given.
 */
#include "games/words/speech/SpeechRecognizer.h"

#include "engine/core/Log.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/speech/SpeechToText.h"

#include <algorithm>
#include <cctype>

namespace mibble::games::words {

using engine::Log;

namespace {

constexpr const char* kTag = "SpeechAndRecord -> [SpeechRecognizer] -> ";

bool Blank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// An empty text is blank too, as all_of holds for an empty range. The "nil" test is exact, so
// "Nil" counts as speech.
bool Nothing(const std::string& text) { return Blank(text) || text == "nil"; }

bool ContainsIgnoringCase(const std::string& text, const std::string& part)
{
    auto lower = [](unsigned char c) { return std::tolower(c); };
    // An empty range means not found, but a search for an empty part gives one as well, so that
    // case is settled apart and counts as contained.
    return !std::ranges::search(text, part, {}, lower, lower).empty() || part.empty();
}

std::string TrimSpaces(const std::string& text)
{
    auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // For " red cat " the first letter is at 1 and the last at 7, so 7 - 1 + 1 = 7 characters are
    // kept. The early return above keeps npos out of this sum.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

SpeechRecognizer::SpeechRecognizer(services::SpeechToText& speechToText,
                                   services::remote_config::IRemoteConfigService& remoteConfigService)
    : _speechToText(speechToText)
{
    try {
        auto list = ParseSpeechValidation(remoteConfigService.GetValue(VariantsKey).StringValue());
        // An empty list is not stored, because a stored list rules ValidateSpeech alone: with no
        // entries it would turn down every answer. A list that fails to parse leaves the field
        // unset in the same way.
        if (!list.empty())
            _wordsVariation = std::move(list);
    } catch (const std::exception& error) {
        Log::Error("{}the word variants do not read: {}", kTag, error.what());
    }
}

void SpeechRecognizer::ListenFor(const std::string& levelId)
{
    std::string word = levelId;
    std::ranges::replace(word, '_', ' ');
    // Without a usable variant "ice_cream" is listened for as "ice cream". The loop runs to the
    // end, so among entries with the same id the last usable one wins.
    if (_wordsVariation)
        for (const auto& entry : *_wordsVariation)
            if (entry.LevelId == levelId && !entry.WordsVariationsSet.empty() && !Blank(entry.WordsVariationsSet.front()))
                word = entry.WordsVariationsSet.front();
    _speechToText.SetExpectedWord(word);
}

void SpeechRecognizer::StartRecording()
{
    _lastPartialResult.clear();
    _speechToText.StartRecording("");
}

void SpeechRecognizer::StopRecording() { _speechToText.StopRecording(); }

bool SpeechRecognizer::ValidateSpeech(const std::string& currentWord, const std::string& currentSpeech) const
{
    if (Nothing(currentSpeech))
        return false;
    if (!_wordsVariation)
        return ContainsIgnoringCase(currentSpeech, currentWord);
    const std::vector<std::string>* candidates = nullptr;
    // Again the last entry with the id wins. A word that has no entry leaves the pointer null and
    // is not accepted.
    for (const auto& entry : *_wordsVariation)
        if (entry.LevelId == currentWord)
            candidates = &entry.WordsVariationsSet;
    return candidates && std::ranges::any_of(*candidates, [&](const std::string& variant) {
        return currentSpeech.find(variant) != std::string::npos;
    });
}

void SpeechRecognizer::HandleSpeechResult(const std::string& text)
{
    Log::Info("{}OnSpeechResult: {}", kTag, text);
    // A final text with words in it is only logged here; listeners get heard texts from
    // HandlePartialResult.
    if (!Nothing(text))
        return;
    Log::Info("{}OnSilence", kTag);
    _onUserSilence.Invoke();
}

void SpeechRecognizer::HandlePartialResult(const std::string& text)
{
    if (Nothing(text))
        return;
    _lastPartialResult = text;
    Log::Info("{}HandlePartialResult: {}", kTag, text);
    _onSpeechResult.Invoke(TrimSpaces(text));
}

void SpeechRecognizer::HandleSpeechError(const std::string& message, int)
{
    Log::Error("SpeechError: {}", message);
}

void SpeechRecognizer::Start()
{
    // The callbacks capture this, so the subscriptions are kept in members for OnDestroy to cancel
    // before the component is gone.
    _result = _speechToText.onResultCallback.AddListener([this](const std::string& text) { HandleSpeechResult(text); });
    _partial = _speechToText.onPartialResultsCallback.AddListener([this](const std::string& text) { HandlePartialResult(text); });
    _error = _speechToText.onErrorCallback.AddListener([this](const std::string& message, int code) { HandleSpeechError(message, code); });
}

void SpeechRecognizer::OnDestroy()
{
    _lastPartialResult.clear();
    _result.Cancel();
    _partial.Cancel();
    _error.Cancel();
}

} // namespace mibble::games::words
