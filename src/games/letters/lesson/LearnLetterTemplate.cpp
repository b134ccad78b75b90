/*
 * Builds the lesson's nodes under one root and joins them to a LearnLetterContext. The tracing
 * card, the puzzle and the next button are made first, because the context takes references to
 * them. The puzzle and the button start switched off, and LearnLetterContext::Launch turns each on
 * when its turn comes. The button itself is only pictures: the context measures how far from it a
 * press lands.
 */
#include "games/letters/lesson/LearnLetterTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/ports/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "games/letters/lesson/LearnLetterContext.h"
#include "games/letters/puzzle/DivideLetterWordTemplate.h"
#include "games/tracing/part/DrawLetterPartTemplate.h"
#include "services/scenes/TabletDetector.h"
#include "ui/components/layout/ScreenAnchor.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"

namespace mibble::games::letters {

namespace {

constexpr const char* kAsker = "LearnLetterContext";
constexpr float kPixelsPerUnit = 200;
// The tracing card sits right of the middle, leaving the left to Mibble.
constexpr glm::vec3 kTracingAt{1.4f, -0.15f, 0};
constexpr float kNextButton = 1.25f;

engine::Node& AddNextButton(engine::Node& parent, const ui::ScreenKit& kit)
{
    auto& button = parent.AddChild("NextButton");
    // In the lower right corner of whatever screen it is on, clear of the wrist's edge.
    button.Add<ui::components::ScreenAnchor>(kit.display, kit.camera, glm::vec2(1, -1), glm::vec3(-1.1f, 1.35f, -0.4f));
    auto& plate = button.Add<engine::SpriteRenderer>();
    plate.SetSprite(kit.pictures.Load("art/ui/button-round", kPixelsPerUnit));
    // The plate is 1.25 across, a radius of 0.625, while Parts::nextButtonReach is 0.75, so a
    // press up to 0.125 outside the edge still counts. The two are set apart: a new size here
    // leaves the reach as it was.
    plate.SetSize(glm::vec2(kNextButton));
    plate.SetTint(ui::theme::colors::Sun);
    auto& icon = button.AddChild("Icon");
    // Slightly nearer the camera than the plate, so that the arrow shows on top of it.
    icon.SetLocalPosition({0, 0.03f, -0.01f});
    auto& arrow = icon.Add<engine::SpriteRenderer>();
    arrow.SetSprite(kit.pictures.Load("art/ui/icon-next", kPixelsPerUnit));
    arrow.SetSize(glm::vec2(kNextButton * 0.5f));
    button.SetActive(false);
    return button;
}

} // namespace

minigame::IMiniGame& LearnLetterTemplate(engine::Node& parent, engine::Container& c)
{
    auto& kit = c.Resolve<ui::ScreenKit>({}, kAsker);
    auto& tweens = c.Resolve<engine::TweenRunner>({}, kAsker);
    auto& random = c.Resolve<engine::IRandom>({}, kAsker);
    auto& input = c.Resolve<services::input::IInputService>({}, kAsker);
    auto& pause = c.Resolve<services::pause::IPauseManager>({}, kAsker);
    auto& audio = c.Resolve<services::audio::IAudioService>({}, kAsker);

    auto& root = parent.AddChild("LearnLetterContext");
    auto& draw = tracing::BuildDrawLetterPart(root, kit, tweens, random, services::scenes::TabletDetector(&kit.display).IsTablet());
    draw.GetNode().SetLocalPosition(kTracingAt);
    // Unlike the tracing card, the puzzle gets no position of its own: its halves fly home to a
    // fixed point of the world, and a shifted node would move the picture away from it.
    auto& divide = BuildDivideLetterWordPart(root, kit, {input, pause, audio, tweens, kit.camera, kit.display}, random);
    divide.GetNode().SetActive(false);
    auto& next = AddNextButton(root, kit);

    // The Mibble view is asked for under the same name that InstallLetterMiniGameScene passes to
    // InstallSceneMibble, so the two change together.
    LearnLetterContext::Services services{kit.camera, kit.display, input, c.Resolve<services::saving::ISavingService>({}, kAsker),
        c.Resolve<content::IAssetProvider>({}, kAsker), c.Resolve<LetterMiniGameManager>({}, kAsker),
        c.Resolve<minigame::MibbleAnimationView>("LetterMiniGame", kAsker)};
    return root.Add<LearnLetterContext>(minigame::StageKit::Resolve(c, kAsker), services, LearnLetterContext::Parts{draw, divide, next});
}

} // namespace mibble::games::letters
