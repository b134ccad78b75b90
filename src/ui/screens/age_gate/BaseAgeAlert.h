// A parent-only gate: a year of birth typed on a ten-key pad passes when the age it gives is plausible and
// reaches the threshold. The caller enqueues it with a decorator that sets the threshold, and awaits the result.
#pragma once
#include "ui/screens/modals/DefaultModal.h"

#include "navigation/base/ScreenTemplate.h"

#include "engine/tasks/CompletionSource.h"

#include <array>
#include <chrono>
#include <functional>

namespace mibble::engine {
class IDisplay;
class Node;
} // namespace mibble::engine

namespace mibble::ui::age_gate {

class DigitButton;
class DigitInput;

// What the wall clock shows where the device is.
using LocalNow = std::function<std::chrono::local_seconds()>;

class BaseAgeAlert : public DefaultModal {
public:
    static constexpr const char* PASS_MIN_AGE = "AgeAlert/PASS_MIN_AGE";
    static constexpr const char* MIN_AGE_THRESHOLD = "AgeAlert/MIN_AGE_THRESHOLD";
    static constexpr int AGE_THRESHOLD_MAX = 100;
    static constexpr float kShiftTexts = 105;
    static constexpr float kShiftObjects = 120;

    struct Threshold {
        int minAgeThreshold = 18;
        bool passThroughMinAge = false;
    };
    // Binds the threshold and the pass-through in the gate's container; the gate's template must not be pooled.
    static navigation::ContextDecorator GetContextDecorator(int minAgeThreshold, bool passThroughMinAge);
    // What a decorator bound, or the defaults.
    static Threshold ThresholdFrom(engine::Container& container);

    struct Keypad {
        engine::Node* mibble = nullptr;
        std::vector<engine::RectTransform*> texts;
        std::vector<engine::RectTransform*> shiftObject;
        std::array<DigitInput*, 4> digitInputs{};
        std::vector<DigitButton*> digitButtons;
        engine::Button* eraseButton = nullptr;
    };
    // `display` may be null where nothing is drawn; the gate then counts as a short screen.
    BaseAgeAlert(engine::TweenRunner& tweens, LocalNow localNow, const engine::IDisplay* display, Threshold threshold);
    void ConstructKeypad(Keypad keypad);

    // True once the age reached the threshold; false when it did not, or when the gate was closed without a pass.
    engine::Task<bool> GetResult();

    int ReadUserAge() const;
    static bool IsValidInput(int age) { return age >= 0 && age <= AGE_THRESHOLD_MAX; }
    bool CheckOnMinThresholdPass(int age) const { return age >= _minAgeThreshold; }
    bool Is16by9() const;

    void HandleCloseButtonClick() override;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void HandlePassValidation();
    bool ValidInput() const { return _validInput; }

private:
    void ApplyLayoutShift();
    static void ShiftTransform(engine::RectTransform& rect, float shift);
    void OnDigit(int digit);
    void OnErase();
    void Shake();
    void Reset();
    static engine::Task<> ResetSoon(engine::Weak<BaseAgeAlert> self);

    engine::TweenRunner& _tweens;
    LocalNow _localNow;
    const engine::IDisplay* _display;
    int _minAgeThreshold;
    bool _passThroughMinAge;
    Keypad _keypad;
    bool _validInput = false;
    int _currentDigit = 0;
    engine::CompletionSource<bool> _completionSource;
    std::vector<engine::Subscription> _keys;
    engine::TweenPtr _shake;
};

} // namespace mibble::ui::age_gate
