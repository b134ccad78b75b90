/*
 * Carries a questionnaire screen from its setup to its single answer. SetupScreen wires the
 * buttons, fills in the name and reports the step as started; after that a skip, a back press or a
 * subclass's own control leads to Close. Close takes the screen off the stack and hands the answer
 * to whoever awaits it.
 */
#include "onboarding/screens/OnBoardingScreen.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "onboarding/look/NameText.h"
#include "onboarding/screens/QuestionnaireScreens.h"
#include "services/profile/IProfileService.h"
#include "ui/components/AnimateButton.h"

namespace mibble::onboarding {

using services::profile::ProfileDataType;

OnBoardingScreen::OnBoardingScreen(OnBoardingServices services, Parts parts, std::string screenName)
    : _services(services)
    , _parts(parts)
    , _screenName(std::move(screenName))
{
}

void OnBoardingScreen::SetupScreen()
{
    SetUpButtons();
    SetupChildNameText();
    SendStepStartedEvent();
}

void OnBoardingScreen::SetUpButtons()
{
    // Both the part and the button inside it may be missing; the screen then simply has no skip.
    if (_parts.skip)
        if (auto* button = _parts.skip->GetButton())
            _skipClick = button->OnClick([this] {
                Close(OnBoardingScreenAnswer::Skip);
                SkipHandler();
            });
    if (_parts.back)
        if (auto* button = _parts.back->GetButton())
            _backClick = button->OnClick([this] {
                Close(OnBoardingScreenAnswer::Back);
                BackHandler();
            });
}

void OnBoardingScreen::Close(OnBoardingScreenAnswer answer)
{
    if (_closed)
        return;
    // Set before anything else happens, so a close set off by the steps below returns at once.
    _closed = true;
    _skipClick.Cancel();
    _backClick.Cancel();
    _services.PopIfTop(*this);
    _services.Ended(_screenName);
    // Last, so that the waiting code gets its answer only after the screen is popped and reported
    // as ended.
    _awaiterTCS.SetResult(answer);
}

// The click handlers hold this, so they must not outlive the screen.
void OnBoardingScreen::OnDestroy()
{
    _skipClick.Cancel();
    _backClick.Cancel();
}

void OnBoardingScreen::SetupRelationship(float value)
{
    if (!_parts.progressBar || !_parts.progressBarSubstrate)
        return;
    if (value <= 0)
        _parts.progressBarSubstrate->SetActive(false);
    _parts.progressBar->SetFillAmount(value);
}

std::string OnBoardingScreen::GetChildName() const { return _services.profile.GetProfileData(ProfileDataType::Name); }

void OnBoardingScreen::SetProfileData(ProfileDataType type, const std::string& value) { _services.profile.UpdateProfileData(type, value); }

void OnBoardingScreen::SetupChildNameText()
{
    if (!_parts.nameText)
        return;
    // The possessive is formed from the shown name, not from the stored one.
    auto name = ShownName(GetChildName());
    if (_parts.extendedName)
        name = Possessive(name);
    _parts.nameText->SetText(WithName(_parts.nameText->Text(), name));
}

} // namespace mibble::onboarding
