/*
 * Runs the listen-and-repeat exercise as a small state machine. Speaking leads to Listening, a
 * matching word or a silence leads to ApplyingAnswer, and CheckComplete either starts another turn
 * or ends with praise. Mibble's turn runs in its own task scope, while the celebration runs in the
 * screen's tasks. Recogniser events, pauses and the skip button can arrive between any two steps,
 * so handlers check the state and the _ended flag before acting.
 */
#include "games/words/speak/SpeakAndRepeat.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/model/TransitScreen.h"

namespace mibble::games::words {

using engine::Log;
using Recognition = SpeechRecognitionState;

namespace {
constexpr const char* kTag = "SpeechAndRecord -> [SpeakAndRepeat] -> ";
} // namespace

SpeakAndRepeat::SpeakAndRepeat(minigame::StageKit kit, Parts parts, std::string currentLevelWord, engine::SpriteRef wordSprite)
    : MiniGameScreen(kit, parts.transitImage)
    , _skipButton(parts.skipButton)
    , _mibbleSpeak(parts.mibbleSpeak)
    , _speakOutLoutView(parts.speakOutLoutView)
    , _speechRecognizer(parts.speechRecognizer)
    , _listeningSign(parts.listeningSign)
    , _currentLevelWord(std::move(currentLevelWord))
    , _wordSprite(std::move(wordSprite))
{
    Log::Info("{}Current word: {}", kTag, _currentLevelWord);
    parts.speechRecognizer.ListenFor(_currentLevelWord);
    // These subscriptions live until the screen is destroyed, so the handlers must themselves turn
    // away events that come too early or after the end.
    _result = parts.speechRecognizer.OnSpeechResult().AddListener([this](const std::string& text) { HandleSpeechResult(text); });
    _silence = parts.speechRecognizer.OnUserSilence().AddListener([this] { HandleUserSilence(); });
}

engine::Task<> SpeakAndRepeat::StartState(std::function<void()> finishAction)
{
    if (auto* skip = _skipButton.Get())
        _skip = skip->OnClick([this] { EndState(); });
    if (auto* card = _speakOutLoutView.Get())
        card->SetSprite(_wordSprite);
    minigame::HideTransitScreen(Kit().transitNavigator);
    // Started and not awaited, so the pause registration and Mibble's first turn follow without
    // waiting for the base screen.
    Tasks().Start(MiniGameScreen::StartState(std::move(finishAction)));
    _pause = minigame::PauseRegistration(Kit().pauseManager, *this);
    EnterSpeaking();
    co_return;
}

void SpeakAndRepeat::SetState(Recognition state)
{
    _state = state;
    // The pause button's status is true only in Listening, and the sign follows the same rule, so
    // every change of state must go through here.
    Kit().homeScreenProvider.SetPauseButtonStatus(state == Recognition::Listening);
    if (auto* sign = _listeningSign.Get())
        sign->SetActive(state == Recognition::Listening);
}

bool SpeakAndRepeat::Listens()
{
    // With three requests, counts 0, 1 and 2 may still listen and count 3 may not.
    return !_ended && _answersCount < RequestCount && !Kit().pauseManager.IsPaused();
}

void SpeakAndRepeat::EnterSpeaking()
{
    if (_ended)
        return;
    SetState(Recognition::Speaking);
    if (auto* recognizer = _speechRecognizer.Get())
        recognizer->StopRecording();
    _isRecording = false;
    if (auto* mibble = _mibbleSpeak.Get())
        mibble->ChangeActivity(true);
    // Applying calls this from the screen's tasks and not from _speaking, so cancelling the old
    // turn does not cancel the caller.
    _speaking.CancelAll();
    _speaking.Start(Speak());
}

engine::Task<> SpeakAndRepeat::Speak()
{
    if (auto* mibble = _mibbleSpeak.Get())
        co_await mibble->Speak();
    // Mibble may finish its word while the game is paused; the microphone waits for the pause to end.
    auto& pause = Kit().pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // A resume may already have started listening, and an answer may be on its way.
    if (_state == Recognition::Speaking || _state == Recognition::Listening)
        EnterListening();
}

void SpeakAndRepeat::EnterListening()
{
    // When listening is refused the state stays as it was, and no recording starts.
    if (!Listens())
        return;
    SetState(Recognition::Listening);
    _isRecording = true;
    if (auto* recognizer = _speechRecognizer.Get())
        recognizer->StartRecording();
}

void SpeakAndRepeat::HandleSpeechResult(const std::string& text)
{
    // A result that comes after the answer was taken is dropped; otherwise one turn could count
    // twice.
    if (_state != Recognition::Listening || _ended)
        return;
    _currentResult = text;
    Log::Info("{}HandleSpeechResult: {}", kTag, _currentResult);
    auto* recognizer = _speechRecognizer.Get();
    if (recognizer && recognizer->ValidateSpeech(_currentLevelWord, _currentResult)) {
        ApplyAnswer();
        return;
    }
    // A wrong word is not an answer: the count and the Listening state stay, and the child is
    // recorded again.
    _currentResult.clear();
    if (recognizer)
        recognizer->StartRecording();
}

void SpeakAndRepeat::HandleUserSilence()
{
    if (_state == Recognition::Listening && !_ended)
        ApplyAnswer();
}

void SpeakAndRepeat::ApplyAnswer()
{
    // The state leaves Listening before the recogniser is stopped, so a result or silence raised
    // by the stop is ignored.
    SetState(Recognition::ApplyingAnswer);
    // Nothing is heard while the card celebrates.
    if (auto* recognizer = _speechRecognizer.Get())
        recognizer->StopRecording();
    _isRecording = false;
    ++_answersCount;
    Tasks().Start(Applying());
}

engine::Task<> SpeakAndRepeat::Applying()
{
    if (auto* card = _speakOutLoutView.Get()) {
        card->PlayAnimation(CardAnimationTime, true);
        // The weak reference is tested at each check, so a card destroyed during its animation
        // ends the wait.
        co_await engine::WaitWhile([this] { return _speakOutLoutView && _speakOutLoutView->IsPlaying(); });
    }
    // The skip button may have ended the screen while the card was playing.
    if (_ended)
        co_return;
    SetState(Recognition::CheckComplete);
    // Answers 1 and 2 go back to Mibble's turn; answer 3 goes on to the praise.
    if (_answersCount < RequestCount) {
        EnterSpeaking();
        co_return;
    }
    if (auto* mibble = _mibbleSpeak.Get())
        co_await mibble->SpeakGreat();
    EndState();
}

void SpeakAndRepeat::SetPause(bool isPaused)
{
    if (_ended)
        return;
    if (isPaused) {
        // A second pause call must not save PauseState itself, or the interrupted state would be
        // lost.
        if (_state != Recognition::PauseState)
            _interrupted = _state;
        SetState(Recognition::PauseState);
        if (auto* recognizer = _speechRecognizer.Get())
            recognizer->StopRecording();
        _isRecording = false;
        return;
    }
    // A celebration that finishes during the pause has already moved the state on to Speaking;
    // that turn waits for the pause to end and opens listening itself.
    if (_state != Recognition::PauseState)
        return;
    // An answer being celebrated goes on by itself; otherwise the child gets a new recording at once.
    if (_interrupted == Recognition::ApplyingAnswer || _interrupted == Recognition::CheckComplete)
        SetState(_interrupted);
    else
        EnterListening();
}

void SpeakAndRepeat::EndState()
{
    // Skip and the end of the praise can both arrive here, and only the first may finish the
    // stage.
    if (_ended)
        return;
    CancelEverything();
    MiniGameScreen::EndState();
}

void SpeakAndRepeat::CancelEverything()
{
    // Set before anything is stopped, so that an event raised by the stopping finds the screen
    // already ended.
    _ended = true;
    _pause.End();
    _skip.Cancel();
    _speaking.CancelAll();
    _currentResult.clear();
    if (auto* mibble = _mibbleSpeak.Get())
        mibble->Stop();
    if (auto* card = _speakOutLoutView.Get())
        card->GetNode().SetActive(false);
    if (auto* sign = _listeningSign.Get())
        sign->SetActive(false);
    if (_isRecording)
        if (auto* recognizer = _speechRecognizer.Get())
            recognizer->StopRecording();
    _isRecording = false;
}

// Also covers a screen destroyed before its end: sound and recording stop, but the base EndState
// is not called from here.
void SpeakAndRepeat::OnDestroy()
{
    _result.Cancel();
    _silence.Cancel();
    CancelEverything();
}

} // namespace mibble::games::words
