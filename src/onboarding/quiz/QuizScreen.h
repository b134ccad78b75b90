// The page the whole quiz is played on: a label, the question, yes, no and skip, a back arrow and the progress,
// on a segment that slides out and back in when the question changes; and, for the last page, a grid of ten
// answers with an "Other" of its own. Presses are ignored while a slide runs.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ui/Callbacks.h"
#include "navigation/stack/StackScreen.h"
#include "onboarding/quiz/QuizTypes.h"

#include <vector>

namespace mibble::engine {
class Label;
class Node;
class Picture;
class Pictures;
class RectTransform;
class TweenRunner;
} // namespace mibble::engine
namespace mibble::ui::components {
class AnimateButton;
}

namespace mibble::onboarding {

class QuizScreen : public navigation::StackScreen {
public:
    static constexpr double AnimationTime = 0.2;

    struct FromButton {
        ui::components::AnimateButton* button = nullptr;
        engine::Picture* plate = nullptr;
        engine::Label* text = nullptr;
    };
    struct Parts {
        engine::RectTransform* segment = nullptr;
        engine::RectTransform* lable = nullptr;
        engine::Picture* lableImage = nullptr;
        engine::Picture* lableChip = nullptr;
        engine::Label* lableText = nullptr;
        engine::Label* questionText = nullptr;
        engine::Picture* progressFill = nullptr;
        engine::Node* progress = nullptr;
        ui::components::AnimateButton* yes = nullptr;
        ui::components::AnimateButton* no = nullptr;
        ui::components::AnimateButton* skip = nullptr;
        ui::components::AnimateButton* back = nullptr;
        engine::Node* questionButtons = nullptr;
        // In `QuizFromType` order, without `Other`.
        std::vector<FromButton> fromButtons;
        ui::components::AnimateButton* fromSkip = nullptr;
        engine::Node* fromContainer = nullptr;
        // Shown with the questions only; the last page needs their room.
        engine::Node* mibble = nullptr;
        engine::RectTransform* question = nullptr;
        float fromQuestionY = 0;
    };

    QuizScreen(engine::TweenRunner& tweens, engine::Pictures& pictures, Parts parts);

    void SetScreen(QuizLook lable, std::string question, bool enableBackButton, float progressFill, QuizScreenSegmentMoveType type,
        bool changeType);
    void SetFromButtons(QuizLook lable, std::string question, bool showAnimation);

    [[nodiscard]] engine::Subscription OnButtonClickEvent(std::function<void(QuizAnswerType)> l) { return _answer.Add(std::move(l)); }
    [[nodiscard]] engine::Subscription OnBackButtonClickEvent(std::function<void()> l) { return _backPressed.Add(std::move(l)); }
    [[nodiscard]] engine::Subscription OnFromButtonClickEvent(std::function<void(QuizFromType)> l) { return _from.Add(std::move(l)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> ShowQuestion(QuizLook lable, std::string question, bool enableBackButton, float progressFill,
        QuizScreenSegmentMoveType type, bool changeType);
    engine::Task<> ShowFrom(QuizLook lable, std::string question, bool showAnimation);
    engine::Task<> SegmentStartAnimate(QuizScreenSegmentMoveType type, bool changeType);
    engine::Task<> SegmentEndAnimate(bool changeType);
    engine::Task<> Slide(float to, bool changeType);
    void SetLable(const QuizLook& lable);
    void SetEnableButtons(bool enable);
    void OnButtonClick(QuizAnswerType type);
    void OnBackButtonClick();
    void OnFromButtonClick(QuizFromType type);
    void DisableFromButtons();
    void PlaceX(float x, bool changeType);

    engine::TweenRunner& _tweens;
    engine::Pictures& _pictures;
    Parts _parts;
    float _restX = 0;
    float _questionY = 0;
    float _width = 0;
    bool _isFromQuestion = false;
    bool _waitForAnimation = false;
    std::vector<engine::Subscription> _listeners;
    engine::Callbacks<QuizAnswerType> _answer;
    engine::Callbacks<> _backPressed;
    engine::Callbacks<QuizFromType> _from;
};

} // namespace mibble::onboarding
