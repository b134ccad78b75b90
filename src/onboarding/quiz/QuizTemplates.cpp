/*
 * Builds the node trees of the two quiz screens and registers each builder under its screen's
 * name. BuildQuiz lays the questions and the last page on the same segment, with the last page
 * hidden, and collects pointers to the pieces in Parts as it goes. The finished Parts is moved
 * into the QuizScreen at the end, and from then on the screen shows, hides and moves those pieces
 * itself.
 */
#include "onboarding/quiz/QuizTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/look/OnBoardingParts.h"
#include "onboarding/quiz/QuizProcessingScreen.h"
#include "onboarding/quiz/QuizScreen.h"
#include "ui/components/AnimateButton.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <array>

namespace mibble::onboarding {

namespace theme = ui::theme;
namespace colors = ui::theme::colors;
using navigation::MakeScreenTemplate;
using navigation::Poolable;

namespace {

constexpr float kQuestionTop = 330;
constexpr float kFromQuestionTop = 150;
constexpr float kQuestionHeight = 130;

QuizScreen& BuildQuiz(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "QuizScreen");
    auto& column = AddScreenColumn(parent, look, "QuizScreen");
    auto header = AddHeader(column, look, WithBack::Yes, WithSkip::No);
    QuizScreen::Parts parts;
    parts.back = header.back;
    parts.progressFill = header.progressFill;
    parts.progress = header.progressTrack;

    // A child of the column and not of the segment, so it can stay still while a question with the
    // same label slides.
    auto& lable = ui::AddRect(column, "Lable", {0.5f, 1}, {0, -112}, {268, 52});
    parts.lable = &lable;
    parts.lableChip = &theme::AddPlate(lable.GetNode(), look.kit.pictures, colors::Teal, 26);
    auto& icon = ui::AddRect(lable.GetNode(), "Icon", {0, 0.5f}, {34, 0}, {30, 30}).GetNode();
    parts.lableImage = &icon.Add<engine::Picture>();
    parts.lableImage->SetColor(colors::Ink);
    parts.lableImage->SetRaycastTarget(engine::RaycastTarget::No);
    // The text sits 20 right of the middle to clear the icon, which ends at 49. In a chip of 268
    // it runs from 56 to 252, leaving 56 and 16 at the sides: the 72 that QuizScreen adds to the
    // word's width. The margins therefore hold for any word.
    auto& lableText = ui::AddRect(lable.GetNode(), "Text", {0.5f, 0.5f}, {20, 1}, {196, 40}).GetNode();
    parts.lableText = &ui::AddText(lableText, look.kit, "", theme::type::Caption * 0.9f, colors::Ink);

    auto& segment = ui::AddRect(column, "Segment", {0.5f, 0.5f}, {0, 0}, {kColumnWidth, 720});
    // Stretches the segment over the column's full height, so the height in its size delta becomes
    // 0. Both x anchors stay at the middle, which keeps the delta's x equal to the real width;
    // QuizScreen reads it as the distance to slide.
    segment.SetAnchors({0.5f, 0}, {0.5f, 1});
    segment.SetSizeDelta({kColumnWidth, 0});
    parts.segment = &segment;
    parts.mibble = &AddColumnMibble(segment.GetNode(), look, 310, 160).GetNode();
    auto& question = AddCaption(segment.GetNode(), look, "Question", "", kQuestionTop, kQuestionHeight, theme::type::Heading * 0.8f, colors::Ink);
    parts.questionText = &question;
    parts.question = question.GetNode().Get<engine::RectTransform>();
    // The y of the question's centre on the last page: -150 - 65 = -215.
    parts.fromQuestionY = -kFromQuestionTop - kQuestionHeight / 2;

    // One parent for yes, no and skip lets the screen hide them together.
    auto& buttons = ui::AddFill(segment.GetNode(), "QuestionButtons").GetNode();
    parts.questionButtons = &buttons;
    parts.yes = &AddPill(buttons, look, "YesButton", "Yes", {-96, 196}, {172, 80}, colors::Leaf, colors::Ink).animate;
    parts.no = &AddPill(buttons, look, "NoButton", "No", {96, 196}, {172, 80}, colors::Coral, colors::Ink).animate;
    parts.skip = &AddTextButton(buttons, look, "NotSureButton", "Not sure", {0, 100});

    auto& from = ui::AddFill(segment.GetNode(), "FromAnswers").GetNode();
    parts.fromContainer = &from;
    // Must stay in QuizFromType order, because QuizScreen turns a button's index into the answer.
    // Other has its own button below.
    static constexpr std::array<const char*, 9> kFrom{"Mobile games", "TikTok", "Google", "Family or friends", "Twitter", "Facebook",
        "Instagram", "YouTube or TV", "Teacher or therapist"};
    constexpr glm::vec2 kCell{184, 52};
    for (std::size_t i = 0; i < kFrom.size(); ++i) {
        // Two columns with centres at -98 and 98, which leaves 12 between cells 184 wide. The
        // ninth answer has no neighbour, so it is centred and made 300 wide.
        float x = i % 2 == 0 ? -kCell.x / 2 - 6 : kCell.x / 2 + 6;
        if (i == kFrom.size() - 1)
            x = 0;
        // The whole-number division gives the row, and rows are 62 apart: i = 5 is in row 2, with
        // its top at 416 and its centre at -442.
        float top = 292 + static_cast<float>(i / 2) * (kCell.y + 10);
        auto& rect = ui::AddRect(from, "From" + std::to_string(i), {0.5f, 1}, {x, -top - kCell.y / 2}, i == kFrom.size() - 1 ? glm::vec2{300, kCell.y} : kCell);
        auto& plate = theme::AddPlate(rect.GetNode(), look.kit.pictures, colors::PlumTint, kCell.y / 2);
        rect.GetNode().Add<engine::Button>().SetTarget(&plate);
        auto& text = ui::AddRect(rect.GetNode(), "Caption", {0.5f, 0.5f}, {0, 1}, kCell - glm::vec2(16, 8)).GetNode();
        auto& label = ui::AddText(text, look.kit, kFrom.at(i), theme::type::Caption * 0.85f, colors::Ink);
        auto& animate = rect.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.06f, 0.06f));
        parts.fromButtons.push_back({&animate, &plate, &label});
    }
    from.SetActive(false);
    // Outside the container of the grid, so it has to be hidden here and switched by the screen
    // separately.
    parts.fromSkip = &AddTextButton(segment.GetNode(), look, "OtherButton", "Other", {0, 86});
    parts.fromSkip->GetNode().SetActive(false);
    // Comes last, because the parts are moved away and the screen must receive them complete.
    return column.Parent()->Add<QuizScreen>(look.tweens, look.kit.pictures, std::move(parts));
}

// The caption starts empty and gets its words through SetScreen; there is no header and no button,
// so the parent can't leave from here.
QuizProcessingScreen& BuildProcessing(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "QuizProcessingScreen");
    auto& column = AddScreenColumn(parent, look, "QuizProcessingScreen");
    AddColumnMibble(column, look, 380, 260);
    auto& text = AddCaption(column, look, "Text", "", 410, 90, theme::type::Heading * 0.8f, colors::PlumDeep);
    return column.Parent()->Add<QuizProcessingScreen>(text);
}

} // namespace

std::vector<navigation::ScreenTemplate> QuizTemplates()
{
    return {
        MakeScreenTemplate<QuizScreen>("QuizScreen", Poolable::No, BuildQuiz),
        MakeScreenTemplate<QuizProcessingScreen>("QuizProcessingScreen", Poolable::No, BuildProcessing),
    };
}

} // namespace mibble::onboarding
