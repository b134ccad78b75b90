/*
 * Turns key presses into a year of birth, the year into an age, and the age into a yes or no for
 * whoever awaits GetResult. Each digit fills the cell at _currentDigit, and the fourth one
 * triggers the check: a pass completes the result and dequeues the gate, a failure shakes the
 * popup and clears the cells. Start subscribes to the keys from ConstructKeypad, so the keypad
 * must be set by then.
 */
#include "ui/screens/age_gate/BaseAgeAlert.h"

#include "ui/screens/age_gate/Keypad.h"

#include "navigation/queue/QueueNavigator.h"

#include "engine/di/Container.h"
#include "engine/ports/Display.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <charconv>

namespace mibble::ui::age_gate {

navigation::ContextDecorator BaseAgeAlert::GetContextDecorator(int minAgeThreshold, bool passThroughMinAge)
{
    // Captures both values by copy, because the decorator runs after this call has returned.
    return [minAgeThreshold, passThroughMinAge](engine::Container& container) {
        container.BindSingle<int>([minAgeThreshold](engine::Container&) { return new int(minAgeThreshold); }, MIN_AGE_THRESHOLD);
        container.BindSingle<bool>([passThroughMinAge](engine::Container&) { return new bool(passThroughMinAge); }, PASS_MIN_AGE);
    };
}

BaseAgeAlert::Threshold BaseAgeAlert::ThresholdFrom(engine::Container& container)
{
    Threshold threshold;
    // Each value is looked up by itself, so a missing one keeps its default: a threshold of 18,
    // and no pass-through.
    if (int* value = container.TryResolve<int>(MIN_AGE_THRESHOLD))
        threshold.minAgeThreshold = *value;
    if (bool* value = container.TryResolve<bool>(PASS_MIN_AGE))
        threshold.passThroughMinAge = *value;
    return threshold;
}

BaseAgeAlert::BaseAgeAlert(engine::TweenRunner& tweens, LocalNow localNow, const engine::IDisplay* display, Threshold threshold)
    : DefaultModal(tweens), _tweens(tweens), _localNow(std::move(localNow)), _display(display), _minAgeThreshold(threshold.minAgeThreshold),
      _passThroughMinAge(threshold.passThroughMinAge)
{
}

void BaseAgeAlert::ConstructKeypad(Keypad keypad) { _keypad = std::move(keypad); }

namespace {
// Takes the source by value so that the coroutine frame holds its own copy instead of a reference
// to the gate's member.
engine::Task<bool> Await(engine::CompletionSource<bool> source) { co_return co_await source; }
} // namespace

engine::Task<bool> BaseAgeAlert::GetResult() { return Await(_completionSource); }

int BaseAgeAlert::ReadUserAge() const
{
    std::string text;
    for (DigitInput* input : _keypad.digitInputs)
        text += input->GetText();
    int year = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // -1 falls outside IsValidInput's range, so unreadable input fails even with pass-through on.
    if (error != std::errc{} || text.empty())
        return -1;
    auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(_localNow()));
    // Only years are compared, so the age is the one reached during this year, even before the
    // birthday. In 2025, 1990 gives 35; 2030 gives -5 and 0000 gives 2025, both refused as
    // implausible.
    return int(today.year()) - year;
}

bool BaseAgeAlert::Is16by9() const
{
    if (!_display)
        return true;
    engine::Size size = _display->PixelSize();
    // True for anything as squat as 16:9 or squatter, landscape included. 1080 by 1920 gives about
    // 1.778 and counts as short; 1080 by 2400 gives 2.22 and keeps the tall layout.
    return size.width > 0 && float(size.height) / float(size.width) <= 1.78f;
}

void BaseAgeAlert::Start()
{
    DefaultModal::Start();
    if (Is16by9())
        ApplyLayoutShift();
    for (DigitButton* key : _keypad.digitButtons)
        _keys.push_back(key->OnButtonPress().AddListener([this](int digit) { OnDigit(digit); }));
    if (_keypad.eraseButton)
        _keys.push_back(_keypad.eraseButton->OnClick([this] { OnErase(); }));
}

// Dropping the subscriptions detaches the listeners, which capture this.
void BaseAgeAlert::OnDestroy() { _keys.clear(); }

void BaseAgeAlert::ApplyLayoutShift()
{
    if (_keypad.mibble)
        _keypad.mibble->SetActive(false);
    for (auto* rect : _keypad.shiftObject)
        ShiftTransform(*rect, kShiftObjects);
    for (auto* rect : _keypad.texts)
        ShiftTransform(*rect, kShiftTexts);
}

void BaseAgeAlert::ShiftTransform(engine::RectTransform& rect, float shift)
{
    // The shift is added to the current position, so running it twice would move the parts twice.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(0, shift));
}

void BaseAgeAlert::OnDigit(int digit)
{
    // A gate on its way out (passed or closed) takes no more keys.
    if (!IsShownByQueue())
        return;
    _keypad.digitInputs[std::size_t(_currentDigit)]->SetText(digit);
    if (_currentDigit < 3) {
        ++_currentDigit;
        return;
    }
    int age = ReadUserAge();
    // Pass-through waives the threshold but not the plausible range: with a threshold of 18, an
    // age of 10 then gets through, while 101 does not.
    if (IsValidInput(age) && (CheckOnMinThresholdPass(age) || _passThroughMinAge)) {
        HandlePassValidation();
    } else {
        Shake();
        Reset();
    }
}

void BaseAgeAlert::OnErase()
{
    if (!IsShownByQueue())
        return;
    // _currentDigit is the next cell to fill, so the last digit typed is one before it: after two
    // digits it goes from 2 to 1 and clears cell 1. At 0 it stays put.
    _currentDigit = std::max(_currentDigit - 1, 0);
    _keypad.digitInputs[std::size_t(_currentDigit)]->Reset();
}

void BaseAgeAlert::Shake()
{
    engine::RectTransform* popup = Popup();
    if (!popup)
        return;
    // An earlier shake still running would fight the new one over the popup's x.
    if (_shake)
        _shake->Kill();
    popup->SetAnchoredPosition({50, popup->AnchoredPosition().y});
    _shake = _tweens.Value(50.0f, 0.0f, 1.0, [popup](float x) { popup->SetAnchoredPosition({x, popup->AnchoredPosition().y}); },
                           engine::Ease::OutElastic, popup);
}

void BaseAgeAlert::Reset() { Tasks().Start(ResetSoon(engine::Weak<BaseAgeAlert>(this))); }

engine::Task<> BaseAgeAlert::ResetSoon(engine::Weak<BaseAgeAlert> self)
{
    // Leaves the refused year on view for a moment before the cells empty.
    co_await engine::Delay(0.2);
    for (DigitInput* input : self->_keypad.digitInputs)
        input->Reset();
    self->_currentDigit = 0;
}

void BaseAgeAlert::HandlePassValidation()
{
    int age = ReadUserAge();
    // With pass-through the gate can close on an age below the threshold; the awaited result is
    // then still false.
    _validInput = CheckOnMinThresholdPass(age);
    _completionSource.SetResult(_validInput);
    if (Navigator() && Navigator()->Current())
        Navigator()->Dequeue();
}

void BaseAgeAlert::HandleCloseButtonClick()
{
    // A close during the fade-out would dequeue the next modal.
    if (!IsShownByQueue())
        return;
    Navigator()->Dequeue();
    _completionSource.SetResult(_validInput);
}

} // namespace mibble::ui::age_gate
