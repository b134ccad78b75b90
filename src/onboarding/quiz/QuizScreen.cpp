/*
 * Swaps the quiz's content while its segment is slid aside, and turns button presses into events.
 * SetScreen and SetFromButtons each start a task that slides the segment out, changes what is on
 * it and slides it back to rest. _waitForAnimation is set for that whole time, and a press that
 * ends meanwhile raises nothing. _isFromQuestion remembers that the last page's layout is up, so
 * the next question can undo it first.
 */
#include "onboarding/quiz/QuizScreen.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "ui/components/AnimateButton.h"
#include "ui/theme/Theme.h"

#include <algorithm>

namespace mibble::onboarding {

namespace colors = ui::theme::colors;
using ui::components::AnimateButton;

namespace {
// The label chip: its icon and margins around the word, the word's height, and the widest word before it shrinks.
constexpr float kLableFrame = 72;
constexpr float kLableTextHeight = 40;
// With the 72 of the frame this gives a chip of 268, the width it is built with.
constexpr float kMostLableText = 196;
} // namespace

QuizScreen::QuizScreen(engine::TweenRunner& tweens, engine::Pictures& pictures, Parts parts)
    : _tweens(tweens)
    , _pictures(pictures)
    , _parts(std::move(parts))
{
}

// The layout's own positions are read before any slide, because every later move is measured from
// them.
void QuizScreen::OnEnable()
{
    _restX = _parts.segment->AnchoredPosition().x;
    _width = _parts.segment->SizeDelta().x;
    _questionY = _parts.question->AnchoredPosition().y;
    // The four buttons go dead as soon as one press starts, so a second answer can't be given
    // while the first still animates. ShowQuestion turns them on again.
    auto pressStarted = [this] { SetEnableButtons(false); };
    for (auto* button : {_parts.yes, _parts.no, _parts.skip, _parts.back})
        _listeners.push_back(button->OnAnimateStart(pressStarted));
    _listeners.push_back(_parts.yes->OnAnimateEnd([this] { OnButtonClick(QuizAnswerType::Yes); }));
    _listeners.push_back(_parts.no->OnAnimateEnd([this] { OnButtonClick(QuizAnswerType::No); }));
    _listeners.push_back(_parts.skip->OnAnimateEnd([this] { OnButtonClick(QuizAnswerType::Skip); }));
    _listeners.push_back(_parts.back->OnAnimateEnd([this] { OnBackButtonClick(); }));
    _listeners.push_back(_parts.fromSkip->OnAnimateEnd([this] { OnFromButtonClick(QuizFromType::Other); }));
    for (std::size_t i = 0; i < _parts.fromButtons.size(); ++i) {
        auto* button = _parts.fromButtons[i].button;
        _listeners.push_back(button->OnAnimateStart([this] {
            for (auto& from : _parts.fromButtons)
                from.button->SetActiveButton(false);
        }));
        // The position in the list becomes the answer, so the list must keep the enum's order: i =
        // 3 raises FamilyOrFriends.
        _listeners.push_back(button->OnAnimateEnd([this, i] { OnFromButtonClick(static_cast<QuizFromType>(i)); }));
    }
}

// OnEnable adds the whole set again, so a listener left here would raise its press twice after the
// next enable.
void QuizScreen::OnDisable() { _listeners.clear(); }

void QuizScreen::SetScreen(
    QuizLook lable, std::string question, bool enableBackButton, float progressFill, QuizScreenSegmentMoveType type, bool changeType)
{
    Tasks().Start(ShowQuestion(std::move(lable), std::move(question), enableBackButton, progressFill, type, changeType));
}

void QuizScreen::SetFromButtons(QuizLook lable, std::string question, bool showAnimation)
{
    Tasks().Start(ShowFrom(std::move(lable), std::move(question), showAnimation));
}

engine::Task<> QuizScreen::ShowQuestion(
    QuizLook lable, std::string question, bool enableBackButton, float progressFill, QuizScreenSegmentMoveType type, bool changeType)
{
    if (_isFromQuestion) {
        DisableFromButtons();
        _isFromQuestion = false;
    }
    co_await SegmentStartAnimate(type, changeType);
    // After a Left or Right move the segment stands one width aside here, so its text changes out
    // of place; with None it changes where it is.
    SetLable(lable);
    _parts.questionText->SetText(std::move(question));
    _parts.back->GetNode().SetActive(enableBackButton);
    auto* fill = _parts.progressFill;
    // Not awaited: the bar fills while the segment slides in, over the same 0.2 seconds.
    _tweens.Value(fill->FillAmount(), progressFill, AnimationTime, [fill](float amount) { fill->SetFillAmount(amount); },
        engine::Ease::OutCubic, this);
    co_await SegmentEndAnimate(changeType);
    SetEnableButtons(true);
}

engine::Task<> QuizScreen::ShowFrom(QuizLook lable, std::string question, bool showAnimation)
{
    _isFromQuestion = true;
    // Without the slide out, the flag that SegmentStartAnimate would set is set by hand;
    // SegmentEndAnimate clears it in both cases.
    if (showAnimation)
        co_await SegmentStartAnimate(QuizScreenSegmentMoveType::Right, true);
    else
        _waitForAnimation = true;
    _parts.progress->SetActive(false);
    _parts.questionButtons->SetActive(false);
    // The press that led here switched the back button off, and this path never calls
    // SetEnableButtons.
    _parts.back->SetActiveButton(true);
    _parts.fromSkip->GetNode().SetActive(true);
    SetLable(lable);
    _parts.fromContainer->SetActive(true);
    _parts.mibble->SetActive(false);
    _parts.question->SetAnchoredPosition({0, _parts.fromQuestionY});
    for (auto& from : _parts.fromButtons) {
        // An answer chosen on an earlier visit is still painted as chosen, so every button gets
        // its plain colours back.
        from.plate->SetColor(colors::PlumTint);
        from.text->SetColor(colors::Ink);
        from.button->SetActiveButton(true);
    }
    _parts.questionText->SetText(std::move(question));
    co_await SegmentEndAnimate(true);
}

// Slides the segment out on one side, then puts it on the other without a tween, ready for
// SegmentEndAnimate. With a rest of 0 and a width of 400, Right slides to -400 and jumps to 400;
// Left does the reverse.
engine::Task<> QuizScreen::SegmentStartAnimate(QuizScreenSegmentMoveType type, bool changeType)
{
    _waitForAnimation = true;
    // The flag is already set by now, so presses are held back even when nothing slides out.
    if (type == QuizScreenSegmentMoveType::None)
        co_return;
    bool back = type == QuizScreenSegmentMoveType::Left;
    co_await Slide(_restX + (back ? _width : -_width), changeType);
    PlaceX(_restX + (back ? -_width : _width), changeType);
}

engine::Task<> QuizScreen::SegmentEndAnimate(bool changeType)
{
    co_await Slide(_restX, changeType);
    _waitForAnimation = false;
}

engine::Task<> QuizScreen::Slide(float to, bool changeType)
{
    float from = _parts.segment->AnchoredPosition().x;
    // A segment already at its target needs no tween, as at the end of a None move.
    if (from == to)
        co_return;
    co_await _tweens.Value(from, to, AnimationTime, [this, changeType](float x) { PlaceX(x, changeType); }, engine::Ease::InOutCubic, this);
}

// The label hangs on the column and not on the segment, so it has to be moved by the same offset
// from rest.
void QuizScreen::PlaceX(float x, bool changeType)
{
    _parts.segment->SetAnchoredPosition({x, _parts.segment->AnchoredPosition().y});
    // The label slides with the question only when it changes.
    if (changeType)
        _parts.lable->SetAnchoredPosition({x - _restX, _parts.lable->AnchoredPosition().y});
}

void QuizScreen::SetLable(const QuizLook& lable)
{
    _parts.lableImage->SetSprite(_pictures.Load(lable.sprite, 2));
    _parts.lableChip->SetColor(lable.tint);
    // Must come before PreferredWidth is read, or the chip would be fitted to the previous word. A
    // word 100 wide gives a chip of 172; one of 250 is held to 196 and gives 268.
    _parts.lableText->SetText(lable.text);
    // The chip fits its word, so a short one is not lost in a long chip and a long one is not crammed.
    float text = std::min(_parts.lableText->PreferredWidth(), kMostLableText);
    _parts.lableText->GetNode().Get<engine::RectTransform>()->SetSizeDelta({text, kLableTextHeight});
    _parts.lable->SetSizeDelta({text + kLableFrame, _parts.lable->SizeDelta().y});
}

void QuizScreen::SetEnableButtons(bool enable)
{
    for (auto* button : {_parts.yes, _parts.no, _parts.skip, _parts.back})
        button->SetActiveButton(enable);
}

void QuizScreen::OnButtonClick(QuizAnswerType type)
{
    if (_waitForAnimation)
        return;
    _answer.Raise(type);
}

void QuizScreen::OnBackButtonClick()
{
    if (_waitForAnimation)
        return;
    _backPressed.Raise();
}

void QuizScreen::OnFromButtonClick(QuizFromType type)
{
    // Done before the wait check, since the start of the press switched the whole grid off and a
    // dropped press would otherwise leave it off.
    for (auto& from : _parts.fromButtons)
        from.button->SetActiveButton(true);
    if (_waitForAnimation)
        return;
    auto index = static_cast<std::size_t>(type);
    // Other is 9 and the grid has nine buttons, 0 to 8, so it is raised without painting anything.
    if (index < _parts.fromButtons.size()) {
        _parts.fromButtons[index].plate->SetColor(colors::PlumDeep);
        _parts.fromButtons[index].text->SetColor(colors::White);
    }
    _from.Raise(type);
}

// Undoes what ShowFrom changed in the layout, with the question back at the height read in
// OnEnable.
void QuizScreen::DisableFromButtons()
{
    _parts.progress->SetActive(true);
    _parts.questionButtons->SetActive(true);
    _parts.fromSkip->GetNode().SetActive(false);
    _parts.fromContainer->SetActive(false);
    _parts.mibble->SetActive(true);
    _parts.question->SetAnchoredPosition({0, _questionY});
}

} // namespace mibble::onboarding
