/*
 * Edits one line of UTF-8 text held as bytes, with the caret as a byte index. Typing and deleting
 * build a new string and pass it to SetText, which cleans and limits it, repairs the caret,
 * refreshes the labels and tells listeners. Caret moves skip that and call Changed directly.
 * Update and Draw share _blink, which shows the caret during the first half of each period.
 */
#include "engine/ui/TextField.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace mibble::engine {

namespace {
constexpr double kBlinkPeriod = 1.0;
} // namespace

TextField::TextField(Label& text, Label* placeholder) : _label(text), _placeholder(placeholder) {}

void TextField::SetText(std::string text, Notify notify)
{
    // One line: what a paste brings in as line breaks becomes spaces.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    if (_limit > 0)
        text = std::string(utf8::Truncate(text, _limit));
    bool same = text == _text;
    _text = std::move(text);
    // A caret left inside a shortened text steps back to the start of its code point.
    _caret = std::min(_caret, _text.size());
    if (_caret < _text.size())
        _caret = utf8::Previous(_text, utf8::Next(_text, _caret));
    Changed();
    // Compared after cleaning and cutting, so text that ends up the same raises nothing.
    if (!same && notify == Notify::Yes)
        _changed.Raise(_text);
}

void TextField::SetCharacterLimit(std::size_t limit)
{
    _limit = limit;
    // Setting the text again cuts at once whatever exceeds the new limit, and listeners hear of
    // the cut.
    SetText(_text);
}

void TextField::Changed()
{
    if (Label* label = _label.Get())
        label->SetText(_text);
    if (Label* placeholder = _placeholder.Get())
        placeholder->GetNode().SetActive(_text.empty());
    // Restarting the blink keeps the caret visible right after an edit or a move.
    _blink = 0;
    MarkChanged();
}

void TextField::OnFocus()
{
    _focused = true;
    _caret = _text.size();
    Changed();
}

void TextField::OnBlur()
{
    _focused = false;
    MarkChanged();
}

IFocusable::After TextField::OnText(const TextEvent& text)
{
    std::string insert = text.utf8;
    if (_limit > 0) {
        std::size_t have = utf8::CountCodePoints(_text);
        // Only the new text is cut, so typing mid-line never pushes the tail out: with a limit of
        // 10 and 8 present, 2 code points go in.
        insert = have >= _limit ? std::string() : std::string(utf8::Truncate(insert, _limit - have));
    }
    if (insert.empty())
        return After::KeepFocus;
    std::string next = _text;
    next.insert(_caret, insert);
    // SetText does not advance the caret, so its new place is worked out first. Line breaks become
    // spaces byte for byte, so the index still holds afterwards.
    std::size_t caret = _caret + insert.size();
    SetText(std::move(next));
    _caret = std::min(caret, _text.size());
    return After::KeepFocus;
}

IFocusable::After TextField::OnKey(const KeyEvent& key)
{
    if (key.key == "Return" || key.key == "Keypad Enter") {
        _submitted.Raise(_text);
        return After::ReleaseFocus;
    }
    if (key.key == "Escape")
        return After::ReleaseFocus;
    if (key.key == "Backspace" && _caret > 0) {
        std::size_t from = utf8::Previous(_text, _caret);
        std::string next = _text;
        next.erase(from, _caret - from);
        // Moved before SetText, which only clamps to the length: in "abcd" with the caret at 2,
        // the result "acd" would otherwise keep it at 2 instead of 1.
        _caret = from;
        SetText(std::move(next));
    } else if (key.key == "Delete" && _caret < _text.size()) {
        std::string next = _text;
        next.erase(_caret, utf8::Next(_text, _caret) - _caret);
        SetText(std::move(next));
    } else if (key.key == "Left") {
        _caret = utf8::Previous(_text, _caret), Changed();
    } else if (key.key == "Right") {
        _caret = utf8::Next(_text, _caret), Changed();
    } else if (key.key == "Home") {
        _caret = 0, Changed();
    } else if (key.key == "End") {
        _caret = _text.size(), Changed();
    }
    return After::KeepFocus;
}

void TextField::Update(double deltaSeconds)
{
    if (!_focused)
        return;
    bool wasShown = std::fmod(_blink, kBlinkPeriod) < kBlinkPeriod / 2;
    _blink += deltaSeconds;
    // Redraws only when the caret appears or disappears, every half period, not on every frame.
    if (wasShown != (std::fmod(_blink, kBlinkPeriod) < kBlinkPeriod / 2))
        MarkChanged();
}

void TextField::Draw(Painter& painter, const glm::mat4& toPixels)
{
    Label* label = _label.Get();
    if (!_focused || !label || std::fmod(_blink, kBlinkPeriod) >= kBlinkPeriod / 2)
        return;
    Label::Caret caret = label->CaretAt(_caret);
    // The caret is measured in the label's units; draw it through the label's own matrix.
    glm::mat4 labelToPixels = toPixels * glm::inverse(GetNode().WorldMatrix()) * label->GetNode().WorldMatrix();
    // 6% of the caret's height but at least 2 units: a height of 50 gives 3, a height of 20 gives
    // 2.
    float width = std::max(2.0f, caret.height * 0.06f);
    painter.Quad(labelToPixels, {caret.bottom.x - width / 2, caret.bottom.y + caret.height * 0.1f},
                 {caret.bottom.x + width / 2, caret.bottom.y + caret.height * 0.9f}, nullptr, {}, label->Tint()); // the caret takes the text's colour
}

} // namespace mibble::engine
