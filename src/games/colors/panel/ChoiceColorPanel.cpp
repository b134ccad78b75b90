/*
 * Runs each question as tasks on the component: Init fits the row of buttons to the colours and
 * starts Slide, and a tap starts HandleColorButtonClick, which either raises the callback and
 * slides back or waits for the fall. Slide, SetPause and OnDestroy share _moveTween, so that a
 * slide under way can be replaced, held or stopped. Positions hang on _hiddenY and
 * _yPanelPosition, whose sum is kShownY whichever layout was picked.
 */
#include "games/colors/panel/ChoiceColorPanel.h"

#include "engine/ports/Display.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "games/colors/panel/ChoiceColorButton.h"
#include "games/colors/panel/ColorAnswers.h"
#include "minigame/stages/PlayToEnd.h"

namespace mibble::games::colors {

ChoiceColorPanel::ChoiceColorPanel(Services services, engine::RectTransform& rect, MakeButton makeButton)
    : _services(services)
    , _rect(rect)
    , _makeButton(std::move(makeButton))
    , _pause(services.pauseManager, *this)
    , _hiddenY(kShownY - kWideMove)
{
    // The panel starts at 132 - 300 = -168, the wide layout's hidden place, until the first Init
    // measures the screen.
    rect.SetAnchoredPosition({0, _hiddenY});
}

void ChoiceColorPanel::Init(const std::vector<engine::Color>& colors, engine::Color rightColor)
{
    if (_destroyed)
        return;
    _rightColor = rightColor;
    if (!_isInit) {
        _isInit = true;
        // The layout is picked on the first question only; later ones keep it and just refit the
        // row.
        SetUpButtonsForResolution();
    }
    MatchButtons(colors);
    ShowButtons();
}

void ChoiceColorPanel::SetUpButtonsForResolution()
{
    auto size = _services.display.PixelSize();
    // A 1920x1080 screen gives 1.777, below 1.78, so it is narrow: the move is 250 and the hidden
    // place 132 - 250 = -118. A height of zero skips the division and counts as wide.
    _narrow = size.height > 0 && static_cast<float>(size.width) / static_cast<float>(size.height) < kWideAspect;
    _yPanelPosition = _narrow ? kNarrowMove : kWideMove;
    _hiddenY = kShownY - _yPanelPosition;
    if (_rect)
        _rect->SetAnchoredPosition({0, _hiddenY});
}

// A second question may offer another number of colours: the row is made to fit it, with no button left over.
void ChoiceColorPanel::MatchButtons(const std::vector<engine::Color>& colors)
{
    // Weak references to buttons already gone are dropped first, because the loops below count the
    // rest as live and dereference them.
    std::erase_if(_colorButtons, [](const auto& button) { return !button; });
    while (_colorButtons.size() > colors.size()) {
        _colorButtons.back()->GetNode().Destroy();
        _colorButtons.pop_back();
    }
    while (_colorButtons.size() < colors.size()) {
        auto& button = _makeButton(GetNode(), colors[_colorButtons.size()]);
        if (_narrow)
            button.ScaleButtonForResolution();
        _clicks.push_back(button.OnButtonClick([this](ChoiceColorButton* tapped) { Tasks().Start(HandleColorButtonClick(tapped)); }));
        _colorButtons.emplace_back(button);
    }
    // The row is centred on the panel. With three buttons 150 wide the step is 150 + 48 = 198 and
    // they stand at -198, 0 and 198; with two, at -99 and 99.
    float count = static_cast<float>(_colorButtons.size());
    for (std::size_t i = 0; i < _colorButtons.size(); ++i) {
        auto& button = *_colorButtons[i];
        button.UpdateColor(colors[i]);
        if (auto* rect = button.GetNode().Get<engine::RectTransform>()) {
            float step = rect->SizeDelta().x + kGap;
            rect->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) / 2) * step, 0});
        }
    }
}

std::vector<ChoiceColorButton*> ChoiceColorPanel::Buttons() const
{
    std::vector<ChoiceColorButton*> buttons;
    for (const auto& button : _colorButtons)
        if (button)
            buttons.push_back(button.Get());
    return buttons;
}

void ChoiceColorPanel::ShowButtons()
{
    Tasks().Start(Slide(_hiddenY + _yPanelPosition));
}

engine::Task<> ChoiceColorPanel::Slide(float to)
{
    SetActiveButtons(false);
    if (_moveTween)
        _moveTween->Kill();
    // The setter holds its own weak copy of the rectangle and tests it at each step, since the
    // rectangle may go before the tween does.
    auto rect = _rect;
    auto move = _services.tweens.Value(
        rect->AnchoredPosition().y, to, kSlideTime,
        [rect](float y) {
            if (rect)
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        engine::kDefaultEase, this);
    // SetPause reaches only the tween that exists when it is called, so a slide begun during a
    // pause has to be held here.
    if (_services.pauseManager.IsPaused())
        move->Pause();
    _moveTween = move;
    co_await move;
    // A newer slide may have put its own tween in the field during the wait; only the current one
    // may clear it.
    if (_moveTween == move)
        _moveTween = nullptr;
    SetActiveButtons(true);
}

engine::Task<> ChoiceColorPanel::HandleColorButtonClick(ChoiceColorButton* button)
{
    if (_isChoiceCard || _destroyed)
        co_return;
    SetActiveButtons(false);
    _isChoiceCard = true;
    if (SameColor(button->ColorButton(), _rightColor)) {
        _onButtonClick.Raise();
        co_await Slide(_hiddenY);
    } else {
        // The sound runs as a task of its own, so the wait covers the fall alone. It is given
        // _audioSource, the same handle that SetPause holds and resumes.
        Tasks().Start(minigame::PlayToEnd(&_services.audioService, &_services.pauseManager, ChoiceColorWrongChoice, &_audioSource));
        co_await button->FailedAnimation();
    }
    _isChoiceCard = false;
    SetActiveButtons(true);
}

void ChoiceColorPanel::SetActiveButtons(bool active)
{
    for (auto* button : Buttons())
        button->SetActiveButton(active);
}

void ChoiceColorPanel::SetPause(bool isPaused)
{
    if (_moveTween)
        isPaused ? _moveTween->Pause() : _moveTween->Play();
    if (isPaused)
        _services.audioService.PauseAudio(_audioSource);
    else
        _services.audioService.UnpauseAudio(_audioSource);
}

void ChoiceColorPanel::OnDestroy()
{
    _destroyed = true;
    // The field is emptied before Kill runs, so whatever Kill sets off finds no current tween.
    if (_moveTween)
        std::exchange(_moveTween, nullptr)->Kill();
    _clicks.clear();
    _pause.End();
}

} // namespace mibble::games::colors
