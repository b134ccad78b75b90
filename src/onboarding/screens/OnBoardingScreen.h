// The base of every questionnaire screen after the start screen: it closes itself once with an answer (answered,
// skipped, back), wires the optional skip and back buttons, fills the progress bar and puts the child's name in
// its caption.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/tasks/CompletionSource.h"
#include "navigation/stack/StackScreen.h"
#include "onboarding/questionnaire/OnBoardingTypes.h"
#include "onboarding/screens/OnBoardingServices.h"
#include "services/profile/ProfileDataType.h"

#include <string>

namespace mibble::engine {
class Label;
class Node;
class Picture;
} // namespace mibble::engine
namespace mibble::ui::components {
class AnimateButton;
}

namespace mibble::onboarding {

class OnBoardingScreen : public navigation::StackScreen {
public:
    // Each may be absent.
    struct Parts {
        ui::components::AnimateButton* skip = nullptr;
        ui::components::AnimateButton* back = nullptr;
        engine::Label* nameText = nullptr;
        bool extendedName = false;
        engine::Picture* progressBar = nullptr;
        engine::Node* progressBarSubstrate = nullptr;
    };

    OnBoardingScreen(OnBoardingServices services, Parts parts, std::string screenName);

    // Completes when the screen has closed itself; a copy may be awaited after the screen is gone.
    engine::CompletionSource<OnBoardingScreenAnswer> GetAwaiter() const { return _awaiterTCS; }
    // 0 or less hides the bar's backing.
    void SetupRelationship(float value);
    bool Closed() const { return _closed; }

protected:
    void Start() override { SetupScreen(); }
    void OnDestroy() override;

    // Wires the screen's own controls; the base wires skip and back and sends "step_started".
    virtual void SetupScreen();
    // Run after the skip or back close, for the screen's own events.
    virtual void SkipHandler() {}
    virtual void BackHandler() {}

    void SetUpButtons();
    // Once: a second close, from a late press or a debug skip, does nothing.
    void Close(OnBoardingScreenAnswer answer);
    void ContinueClose() { Close(OnBoardingScreenAnswer::Answer); }

    std::string GetChildName() const;
    void SetProfileData(services::profile::ProfileDataType type, const std::string& value);
    void SetupChildNameText();
    void SendStepStartedEvent() const { _services.StepStarted(_screenName); }
    void SendStepComplitedEvent(corvel::PlainValue selectedOpinion) const { _services.StepCompleted(_screenName, std::move(selectedOpinion)); }

    const OnBoardingServices& Services() const { return _services; }

private:
    OnBoardingServices _services;
    Parts _parts;
    std::string _screenName;
    engine::CompletionSource<OnBoardingScreenAnswer> _awaiterTCS;
    engine::Subscription _skipClick, _backClick;
    bool _closed = false;
};

} // namespace mibble::onboarding
