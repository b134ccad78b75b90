/*
 * Builds the node trees of the questionnaire's screens and lists them as templates. A builder
 * takes its look from the container, lays out a column with captions, cards and a pill button,
 * then adds the screen component to the column's parent and hands it pointers to the widgets it
 * will drive. Those pointers do not own anything: the widgets belong to their nodes, so they must
 * stay in the tree while the screen is in use. Question steps share AddStep for header and title;
 * the start and closing screens lay out their own.
 */
#include "onboarding/screens/QuestionnaireTemplates.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "onboarding/look/OnBoardingParts.h"
#include "onboarding/screens/QuestionnaireScreens.h"
#include "onboarding/widgets/PickerTemplates.h"
#include "ui/components/AnimateButton.h"
#include "ui/components/blink/BlinkTemplate.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

namespace mibble::onboarding {

namespace theme = ui::theme;
namespace colors = ui::theme::colors;
using navigation::MakeScreenTemplate;
using navigation::Poolable;

namespace {

constexpr glm::vec2 kPillSize{360, 76};
constexpr glm::vec2 kContinueAt{0, 112};

// A step's column with its header, title and (optionally) Mibble above the title.
struct Step {
    // Holds the widgets; the screen component itself goes on this node's parent.
    engine::Node& column;
    OnBoardingScreen::Parts parts;
};

Step AddStep(engine::Node& parent, const ScreenLook& look, const char* name, WithBack back, WithSkip skip, const std::string& title,
    float titleTop, bool extendedName = false)
{
    auto& column = AddScreenColumn(parent, look, name);
    auto header = AddHeader(column, look, back, skip);
    // The title is handed over as the caption that gets the child's name, which is why most titles
    // carry {0}.
    auto& caption = AddCaption(column, look, "Title", title, titleTop, 96, theme::type::Heading * 0.9f, colors::Ink);
    // Filled by position: skip comes before back here, although AddHeader takes back first.
    return {column, {header.skip, header.back, &caption, extendedName, header.progressFill, header.progressTrack}};
}

// A wide pale card for one choice, with a caption.
ui::components::AnimateButton& AddChoice(engine::Node& parent, const ScreenLook& look, const std::string& name, const std::string& caption,
    glm::vec2 topCentre, glm::vec2 size, engine::Color tint, float textSize)
{
    // topCentre.y is the distance from the parent's top edge to the card's top edge, turned here
    // into the card's centre: top 380 with height 150 gives -455.
    auto& rect = ui::AddRect(parent, name, {0.5f, 1}, {topCentre.x, -topCentre.y - size.y / 2}, size);
    auto& shadow = ui::AddRect(rect.GetNode(), "Shadow", {0.5f, 0.5f}, theme::shadows::CardOffset * 0.5f, size);
    theme::AddPlate(shadow.GetNode(), look.kit.pictures, theme::shadows::Card, 28).SetRaycastTarget(engine::RaycastTarget::No);
    // "Plate" here and "Caption" below are looked up by name in BuildTopics and BuildBirthday,
    // which use the result without a check. Rename them in all places together.
    auto& plate = theme::AddPlate(ui::AddFill(rect.GetNode(), "Plate").GetNode(), look.kit.pictures, tint, 28);
    rect.GetNode().Add<engine::Button>().SetTarget(&plate);
    // The caption's box is 12 narrower on each side and 4 lower at top and bottom: a 176 by 150
    // card leaves 152 by 142.
    auto& text = ui::AddRect(rect.GetNode(), "Caption", {0.5f, 0.5f}, {0, 0}, size - glm::vec2(24, 8));
    ui::AddText(text.GetNode(), look.kit, caption, textSize, colors::Ink);
    return rect.GetNode().Add<ui::components::AnimateButton>(look.tweens, glm::vec2(0.06f, 0.06f));
}

InfoOnBoardingScreen& BuildInfo(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "InfoOnBoardingScreen");
    auto& column = AddScreenColumn(parent, look, "InfoOnBoardingScreen");
    AddColumnMibble(column, look, 320, 240);
    AddCaption(column, look, "Title", "Hello, I'm Mibble!", 340, 60, theme::type::Heading, colors::PlumDeep);
    AddCaption(column, look, "Body",
        "Tell me a little about your child and I'll choose the games that fit. It takes about two minutes.", 404, 110,
        theme::type::Caption * 1.1f, colors::Ink);
    auto start = AddPill(column, look, "ContinueButton", "Let's begin", {0, 156}, kPillSize, colors::PlumDeep, colors::White);
    // The first thing a parent is asked to press: a light runs over it until they do.
    ui::components::AddBlink(start.plate.GetNode(), look.tweens, kPillSize.y / 2);
    auto& later = AddTextButton(column, look, "SetupLaterButton", "Set up later", {0, 80});
    // Both buttons exist here, so the screen's checks for a missing one pass.
    return column.Parent()->Add<InfoOnBoardingScreen>(ResolveServices(c, "InfoOnBoardingScreen"),
        InfoOnBoardingScreen::Parts{&start.animate, later.GetNode().Get<engine::Button>()});
}

NameOnBoardingScreen& BuildName(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "NameOnBoardingScreen");
    auto step = AddStep(parent, look, "NameOnBoardingScreen", WithBack::Yes, WithSkip::Yes, "What is your child's name?", 280);
    AddColumnMibble(step.column, look, 270, 190);
    auto& field = ui::AddRect(step.column, "NameField", {0.5f, 1}, {0, -430}, {376, 72});
    theme::AddPlate(ui::AddFill(field.GetNode(), "Frame").GetNode(), look.kit.pictures, colors::Plum, 24);
    // The white plate is 8 smaller than the plum frame in both directions, which leaves a border
    // of 4 all round.
    auto& inner = ui::AddRect(field.GetNode(), "Inner", {0.5f, 0.5f}, {0, 0}, {368, 64}).GetNode();
    theme::AddPlate(inner, look.kit.pictures, colors::White, 20);
    auto& text = ui::AddRect(field.GetNode(), "Text", {0.5f, 0.5f}, {0, 0}, {336, 56}).GetNode().Add<engine::Label>(look.kit.face);
    text.SetFontSize(theme::type::Body);
    // A long name shrinks down to half the body size to stay inside the box. The screen caps the
    // input at 40 characters.
    text.SetSizing(engine::TextSize::ShrinkToFit, theme::type::Body * 0.5f, theme::type::Body);
    text.SetAlignment(engine::Alignment::Left);
    text.SetColor(colors::Ink);
    // Text and hint lie over the field, so both let presses through to it.
    text.SetRaycastTarget(engine::RaycastTarget::No);
    // Same box and font size as the text, so the hint sits where the typed name will appear.
    auto& hint = ui::AddRect(field.GetNode(), "Hint", {0.5f, 0.5f}, {0, 0}, {336, 56}).GetNode().Add<engine::Label>(look.kit.face);
    hint.SetText("Type a name");
    hint.SetFontSize(theme::type::Body);
    hint.SetAlignment(engine::Alignment::Left);
    hint.SetColor(colors::Ink.WithAlpha(0.45f));
    hint.SetRaycastTarget(engine::RaycastTarget::No);
    auto& input = field.GetNode().Add<engine::TextField>(text, &hint);
    input.SetColor(colors::Plum);
    auto pill = AddPill(step.column, look, "ContinueButton", "Continue", kContinueAt, kPillSize, colors::PlumDeep, colors::White);
    // This title asks for the name and has no {0}, so it is taken out of the parts again.
    step.parts.nameText = nullptr;
    // The pill's plate and text go along because the screen recolours them as the field fills and
    // empties. The event system is optional: TryResolve may give null, and the screen then skips
    // the focus.
    return step.column.Parent()->Add<NameOnBoardingScreen>(ResolveServices(c, "NameOnBoardingScreen"), step.parts,
        NameOnBoardingScreen::Own{&input, &pill.animate, &pill.plate, &pill.text, c.TryResolve<engine::EventSystem>()});
}

GenderOnBoardingScreen& BuildGender(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "GenderOnBoardingScreen");
    auto step = AddStep(parent, look, "GenderOnBoardingScreen", WithBack::Yes, WithSkip::Yes, "Is {0} a boy or a girl?", 250);
    AddColumnMibble(step.column, look, 240, 160);
    ChoiceButtons<GenderType> genders;
    // Cards 176 wide, centred at -96 and 96, run from 8 to 184 on either side of the middle,
    // leaving a gap of 16 between them.
    genders.buttons.emplace_back(&AddChoice(step.column, look, "BoyButton", "Boy", {-96, 380}, {176, 150}, colors::SkyTint, theme::type::Heading),
        GenderType::Boy);
    genders.buttons.emplace_back(
        &AddChoice(step.column, look, "GirlButton", "Girl", {96, 380}, {176, 150}, colors::CoralTint, theme::type::Heading), GenderType::Girl);
    return step.column.Parent()->Add<GenderOnBoardingScreen>(ResolveServices(c, "GenderOnBoardingScreen"), step.parts, genders);
}

BirthdayOnBoardingScreen& BuildBirthday(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "BirthdayOnBoardingScreen");
    // The only step that sets extendedName: its title needs the name in a form that fits before
    // "birthday".
    auto step = AddStep(parent, look, "BirthdayOnBoardingScreen", WithBack::Yes, WithSkip::Yes, "When is {0} birthday?", 250, true);
    AddColumnMibble(step.column, look, 240, 160);
    // The date field is a choice card with its caption put to another use: the label shows the
    // date, and the card's button opens the picker.
    auto& dateField = AddChoice(step.column, look, "DateField", "", {0, 360}, {376, 72}, colors::White, theme::type::Body);
    auto& dateNode = *dateField.GetNode().Find("Caption");
    dateNode.SetName("DateText");
    auto* dateText = dateNode.Get<engine::Label>();
    dateText->SetText("Choose a date");
    // Half-transparent marks it as a prompt; the screen's ShowDate sets full ink once there is a
    // date.
    dateText->SetColor(colors::Ink.WithAlpha(0.5f));
    auto& info = AddCaption(step.column, look, "Info", "Knowing {0} age helps Mibble choose games that fit.", 450, 70,
        theme::type::Caption, colors::Ink);
    // Without a date this button opens the picker, so its caption says so until ShowDate changes
    // it to "Continue".
    auto pill = AddPill(step.column, look, "ContinueButton", "Choose a date", kContinueAt, kPillSize, colors::PlumDeep, colors::White);
    // The time of day is cut off: 17 June 14:30 becomes 17 June. Picker and screen get the same
    // value, so they agree on today even if midnight passes while the screen is open.
    auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(LocalNow(c)));
    auto& picker = AddDatePicker(step.column, look, today);
    return step.column.Parent()->Add<BirthdayOnBoardingScreen>(ResolveServices(c, "BirthdayOnBoardingScreen"), step.parts,
        BirthdayOnBoardingScreen::Own{&pill.animate, &dateField, dateText, &pill.text, &info, &picker},
        c.Resolve<services::saving::ISavingService>({}, "BirthdayOnBoardingScreen"), today);
}

TopicsOnBoardingScreen& BuildTopics(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "TopicsOnBoardingScreen");
    // No skip in the header: the pill below does that job and reads "Skip" until a topic is
    // chosen.
    auto step = AddStep(parent, look, "TopicsOnBoardingScreen", WithBack::Yes, WithSkip::No, "What does {0} love?", 84);
    AddCaption(step.column, look, "Hint", "Pick as many as you like", 176, 36, theme::type::Caption, colors::Ink.WithAlpha(0.75f));
    TopicsOnBoardingScreen::Own own;
    constexpr int kColumns = 3;
    constexpr glm::vec2 kChip{124, 58};
    // Walks the enum by number, so its values must run from 0 without gaps and Music must stay the
    // last. A topic added after Music would get no chip.
    for (int i = 0; i <= static_cast<int>(TopicType::Music); ++i) {
        auto type = static_cast<TopicType>(i);
        int row = i / kColumns, col = i % kColumns;
        // Chips in this row: 3 in a full one, the remainder in the last.
        int inRow = std::min(kColumns, static_cast<int>(TopicType::Music) + 1 - row * kColumns);
        // Centres each row on its own count, with 134 from chip to chip. Three chips sit at -134,
        // 0 and 134, two at -67 and 67, and a single one at 0. Rows start at 228 and follow every
        // 70.
        float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2) * (kChip.x + 10);
        std::string name(engine::json::EnumName(type));
        auto& chip = AddChoice(step.column, look, name + "Topic", name, {x, 228 + static_cast<float>(row) * (kChip.y + 12)}, kChip,
            colors::PlumTint, theme::type::Caption);
        // The screen recolours plate and text on selection, so both are fetched from the card that
        // AddChoice has just built.
        auto* plate = chip.GetNode().Find("Plate")->Get<engine::Picture>();
        auto* text = chip.GetNode().Find("Caption")->Get<engine::Label>();
        own.chips.push_back({&chip, plate, text, type});
    }
    auto pill = AddPill(step.column, look, "ContinueButton", "Skip", {0, 100}, kPillSize, colors::PlumDeep, colors::White);
    own.continueButton = &pill.animate;
    own.buttonText = &pill.text;
    return step.column.Parent()->Add<TopicsOnBoardingScreen>(ResolveServices(c, "TopicsOnBoardingScreen"), step.parts, std::move(own));
}

WordOnBoardingScreen& BuildWords(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "WordOnBoardingScreen");
    auto step = AddStep(parent, look, "WordOnBoardingScreen", WithBack::Yes, WithSkip::Yes, "How many words does {0} say?", 90);
    ChoiceButtons<WordCount> words;
    // Each caption is paired by hand with the value it stands for, and the order here is the order
    // on screen.
    const std::pair<const char*, WordCount> kWords[] = {{"None yet", WordCount::ZeroWord}, {"1 to 5", WordCount::Word1to5},
        {"6 to 10", WordCount::Word6to10}, {"11 to 50", WordCount::Word11to50}, {"More than 50", WordCount::More50Word}};
    float top = 214;
    for (auto [caption, count] : kWords) {
        std::string name = std::string(engine::json::EnumName(count)) + "Button";
        words.buttons.emplace_back(&AddChoice(step.column, look, name, caption, {0, top}, {360, 62}, colors::SunTint, theme::type::Body), count);
        // Card height 62 plus a gap of 12: the five cards start at 214, 288, 362, 436 and 510.
        top += 74;
    }
    return step.column.Parent()->Add<WordOnBoardingScreen>(ResolveServices(c, "WordOnBoardingScreen"), step.parts, words);
}

GettingDataScreen& BuildGettingData(engine::Node& parent, engine::Container& c)
{
    auto look = LookOf(c, "GettingDataScreen");
    auto& column = AddScreenColumn(parent, look, "GettingDataScreen");
    // Built for its progress bar only; there is no way back or past this screen.
    auto header = AddHeader(column, look, WithBack::No, WithSkip::No);
    AddColumnMibble(column, look, 380, 260);
    // Starts without words, since the screen sets the first text itself when it is set up.
    auto& text = AddCaption(column, look, "Text", "", 410, 90, theme::type::Heading * 0.8f, colors::PlumDeep);
    // Skip, back and name caption are null; the screen puts the name into its own texts.
    OnBoardingScreen::Parts parts{nullptr, nullptr, nullptr, false, header.progressFill, header.progressTrack};
    return column.Parent()->Add<GettingDataScreen>(ResolveServices(c, "GettingDataScreen"), parts, text);
}

} // namespace

// Pairs each screen type with its name and builder. The same name is used inside the builder for
// the look, the column and the service lookup, so a rename has to touch both places.
std::vector<navigation::ScreenTemplate> QuestionnaireTemplates()
{
    return {
        MakeScreenTemplate<InfoOnBoardingScreen>("InfoOnBoardingScreen", Poolable::No, BuildInfo),
        MakeScreenTemplate<NameOnBoardingScreen>("NameOnBoardingScreen", Poolable::No, BuildName),
        MakeScreenTemplate<GenderOnBoardingScreen>("GenderOnBoardingScreen", Poolable::No, BuildGender),
        MakeScreenTemplate<BirthdayOnBoardingScreen>("BirthdayOnBoardingScreen", Poolable::No, BuildBirthday),
        MakeScreenTemplate<TopicsOnBoardingScreen>("TopicsOnBoardingScreen", Poolable::No, BuildTopics),
        MakeScreenTemplate<WordOnBoardingScreen>("WordOnBoardingScreen", Poolable::No, BuildWords),
        MakeScreenTemplate<GettingDataScreen>("GettingDataScreen", Poolable::No, BuildGettingData),
    };
}

} // namespace mibble::onboarding
