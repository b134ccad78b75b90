// One text shown on several labels at once, which can also count up to a number.
#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace mibble::engine {
class CanvasGroup;
class Label;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui::components {

class PText : public engine::Component {
public:
    PText(engine::TweenRunner& tweens, std::vector<engine::Label*> texts, std::string text = {}, engine::CanvasGroup* canvasGroup = nullptr);

    const std::string& Text() const { return _text; }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup; }
    void SetText(std::string text);
    // Counts the first label from `fromValue` to `endValue`, with thousands grouped; the others follow each step.
    void SetTextAsCounter(long fromValue, long endValue, double duration, std::function<void()> onUpdate = {});

    // 1234567 as "1,234,567".
    static std::string Grouped(long value);

private:
    void Copy();

    engine::TweenRunner& _tweens;
    std::vector<engine::Weak<engine::Label>> _texts;
    std::string _text;
    engine::CanvasGroup* _canvasGroup;
    engine::TweenPtr _counter;
};

} // namespace mibble::ui::components
