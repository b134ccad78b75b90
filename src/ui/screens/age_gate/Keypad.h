// The age gate's keys and the cells that show what was typed.
#pragma once
#include "utils/events/Event.h"

#include "engine/scene/Component.h"

#include <optional>

namespace mibble::engine {
class Button;
class Label;
class Node;
} // namespace mibble::engine

namespace mibble::ui::age_gate {

class DigitButton : public engine::Component {
public:
    DigitButton(int digit, engine::Button& button) : _digit(digit), _button(button) {}
    int Digit() const { return _digit; }
    // Raised with the key's digit on each click.
    utils::InvokableEvent<int>& OnButtonPress() { return _onButtonPress; }

protected:
    void Start() override;

private:
    int _digit;
    engine::Weak<engine::Button> _button;
    utils::InvokableEvent<int> _onButtonPress;
    engine::Subscription _click;
};

class DigitInput : public engine::Component {
public:
    DigitInput(engine::Label& text, engine::Node& stroke);
    void SetText(int digit);
    // Empty when the cell holds no digit.
    std::string GetText() const;
    void Reset();

private:
    engine::Weak<engine::Label> _text;
    engine::Weak<engine::Node> _stroke;
};

} // namespace mibble::ui::age_gate
