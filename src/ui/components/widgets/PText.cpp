/*
 * Keeps one string and writes it to the labels that still exist. A count uses the same path: each
 * tween step formats a number onto the first label, reads the text back and copies it to the rest.
 */
#include "ui/components/widgets/PText.h"

#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace mibble::ui::components {

PText::PText(engine::TweenRunner& tweens, std::vector<engine::Label*> texts, std::string text, engine::CanvasGroup* canvasGroup)
    : _tweens(tweens), _text(std::move(text)), _canvasGroup(canvasGroup)
{
    for (engine::Label* label : texts)
        _texts.emplace_back(*label);
    Copy();
}

void PText::SetText(std::string text)
{
    _text = std::move(text);
    Copy();
}

void PText::Copy()
{
    for (auto& label : _texts)
        if (label)
            label->SetText(_text);
}

std::string PText::Grouped(long value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12345 gets one at i = 2,
        // with 3 left. The test for i > 0 keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    // The sign stays out of the grouping, or -123 would become "-,123".
    return value < 0 ? "-" + out : out;
}

void PText::SetTextAsCounter(long fromValue, long endValue, double duration, std::function<void()> onUpdate)
{
    if (_texts.empty() || !_texts.front())
        return;
    // Two counts running together would overwrite each other's numbers.
    if (_counter)
        _counter->Kill();
    engine::Label* first = _texts.front().Get();
    auto step = [this, first, fromValue, endValue, onUpdate = std::move(onUpdate)](float t) {
        // Halfway from 100 to 2101 gives 1100.5, which rounds to 1101 and shows as "1,101".
        first->SetText(Grouped(std::lround(double(fromValue) + double(endValue - fromValue) * double(t))));
        _text = first->Text();
        Copy();
        if (onUpdate)
            onUpdate();
    };
    _counter = _tweens.Value(0, 1, duration, std::move(step), engine::Ease::Linear, this);
}

} // namespace mibble::ui::components
