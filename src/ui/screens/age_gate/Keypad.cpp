/*
 * Links engine widgets to the gate: a key's click becomes an event carrying its digit, and a cell
 * shows or clears one digit together with its stroke.
 */
#include "ui/screens/age_gate/Keypad.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace mibble::ui::age_gate {

void DigitButton::Start()
{
    if (_button)
        _click = _button->OnClick([this] { _onButtonPress.Invoke(_digit); });
}

DigitInput::DigitInput(engine::Label& text, engine::Node& stroke) : _text(text), _stroke(stroke) { Reset(); }

void DigitInput::SetText(int digit)
{
    _text->SetText(std::to_string(digit));
    _stroke->SetActive(true);
}

// The label's text is the cell's only record of its digit.
std::string DigitInput::GetText() const { return _text ? std::string(_text->Text()) : std::string(); }

void DigitInput::Reset()
{
    _text->SetText("");
    _stroke->SetActive(false);
}

} // namespace mibble::ui::age_gate
