// The word game's voice exercise, a screen over the game: Mibble says the word, the child repeats it, and after
// three answers Mibble praises the child. Silence and the bridge's time-out count as answers, so the exercise
// always reaches its end, with no microphone or no permission too. The microphone is open only while the
// screen listens, never while the game is paused or after the last answer; an ended screen stays ended.
#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "games/words/speak/MibbleSpeakView.h"
#include "games/words/speech/SpeechRecognizer.h"
#include "minigame/model/PauseRegistration.h"
#include "minigame/speak/SpeakOutLoutView.h"
#include "minigame/stages/MiniGameScreen.h"

namespace mibble::games::words {

enum class SpeechRecognitionState { Speaking, Listening, CheckComplete, ApplyingAnswer, PauseState };

class SpeakAndRepeat final : public minigame::MiniGameScreen, public services::pause::IPauseHandler {
public:
    static constexpr double CardAnimationTime = 1.0;

    struct Parts {
        engine::Drawable& transitImage;
        engine::Button& skipButton;
        MibbleSpeakView& mibbleSpeak;
        minigame::SpeakOutLoutView& speakOutLoutView;
        SpeechRecognizer& speechRecognizer;
        // Shown exactly while the microphone listens; may be absent.
        engine::Node* listeningSign = nullptr;
    };
    SpeakAndRepeat(minigame::StageKit kit, Parts parts, std::string currentLevelWord, engine::SpriteRef wordSprite);

    int RequestCount = 3;

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    SpeechRecognitionState State() const { return _state; }
    int AnswersCount() const { return _answersCount; }

protected:
    void EndState() override;
    void OnDestroy() override;

private:
    void SetState(SpeechRecognitionState state);
    void EnterSpeaking();
    void EnterListening();
    engine::Task<> Speak();
    void HandleSpeechResult(const std::string& text);
    void HandleUserSilence();
    void ApplyAnswer();
    engine::Task<> Applying();
    void CancelEverything();
    bool Listens();

    engine::Weak<engine::Button> _skipButton;
    engine::Weak<MibbleSpeakView> _mibbleSpeak;
    engine::Weak<minigame::SpeakOutLoutView> _speakOutLoutView;
    engine::Weak<SpeechRecognizer> _speechRecognizer;
    engine::Weak<engine::Node> _listeningSign;
    std::string _currentLevelWord;
    engine::SpriteRef _wordSprite;
    SpeechRecognitionState _state = SpeechRecognitionState::Speaking;
    // What a pause interrupted, to return to when it ends.
    SpeechRecognitionState _interrupted = SpeechRecognitionState::Speaking;
    int _answersCount = 0;
    std::string _currentResult;
    bool _isRecording = false;
    bool _ended = false;
    minigame::PauseRegistration _pause;
    engine::Subscription _skip, _result, _silence;
    // Mibble's turn, replaced by each new one, so two turns never speak at once.
    engine::TaskScope _speaking;
};

} // namespace mibble::games::words
