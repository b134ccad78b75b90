// One line of text typed in: a caret that moves by code point, a placeholder while empty, a limit, and submit.
// Focus comes from a press; while focused the window's text input runs, so an on-screen keyboard rises.
#pragma once
#include "engine/ui/Callbacks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace mibble::engine {

class Label;

class TextField : public Graphic, public IFocusable {
public:
    // The labels sit under the field's node; the placeholder may be null.
    TextField(Label& text, Label* placeholder);

    std::string Text() const override { return _text; }
    void SetText(std::string text, Notify notify = Notify::Yes);
    // In code points; 0 is no limit.
    void SetCharacterLimit(std::size_t limit);
    // Byte index of the caret in the text, always at a code point's start.
    std::size_t Caret() const { return _caret; }
    bool Focused() const { return _focused; }

    [[nodiscard]] Subscription OnChanged(std::function<void(const std::string&)> callback) { return _changed.Add(std::move(callback)); }
    [[nodiscard]] Subscription OnSubmit(std::function<void(const std::string&)> callback) { return _submitted.Add(std::move(callback)); }

    void OnFocus() override;
    void OnBlur() override;
    After OnText(const TextEvent& text) override;
    After OnKey(const KeyEvent& key) override;

    void Draw(Painter& painter, const glm::mat4& toPixels) override;

protected:
    void Update(double deltaSeconds) override;

private:
    void Changed();

    Weak<Label> _label, _placeholder;
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _limit = 0;
    bool _focused = false;
    double _blink = 0;
    Callbacks<std::string> _changed, _submitted;
};

} // namespace mibble::engine
