/*
 * Builds the node tree of the speak-and-repeat screen for the word the game is on, and offers it
 * both as a navigator template and as a stage that pushes it. Build reads the word and level from
 * the manager, lays out the nodes, puts the view components on them and hands those to the
 * SpeakAndRepeat it adds to the root. Siblings added later lie over earlier ones, so the order of
 * the calls in Build is also the layering. SpeakAndRepeatStage relies on the navigator already
 * having the template.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Speech.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/speak/SpeakAndRepeat.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/speech/SpeechToText.h"
#include "ui/components/AnimateButton.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::games::words {

namespace {

constexpr const char* kAsker = "SpeakAndRepeat";
namespace colors = ui::theme::colors;

// Mibble, the card and the sun of the scene each keep clear of the others and of the edges down to 4:3.
constexpr glm::vec2 kMibbleFeet{-300, -250};
// Measured up from the feet at y -250, so the figure ends at y 130.
constexpr float kMibbleHeight = 380;
constexpr glm::vec2 kCardPlace{190, -5};
// Around its centre the card covers x 20 to 360 and y -175 to 165.
constexpr float kCardSize = 340;
constexpr float kSignSize = 120;
constexpr float kSkipSize = 112;

engine::Picture& Plate(engine::Node& node, const ui::ScreenKit& kit, engine::Color color)
{
    auto& plate = ui::AddFill(node, "Plate").GetNode().Add<engine::Picture>();
    plate.SetSprite(kit.pictures.Load(art::CardFrame, 2));
    plate.SetColor(color);
    return plate;
}

// The sprite is left to the caller: the word card sets its own at once, while the celebration
// card's picture goes to its view without one.
engine::Picture& PictureIn(engine::Node& card, float size)
{
    auto& picture = ui::AddRect(card, "Picture", {0.5f, 0.5f}, {0, 6}, {size, size}).GetNode().Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return picture;
}

// A white disc with an icon on it.
engine::Node& Disc(engine::Node& parent, const ui::ScreenKit& kit, const char* name, glm::vec2 anchor, glm::vec2 place,
                   float size, const char* icon)
{
    // The disc is a little taller than wide, 112 by 118 at size 112. The icon scales with it: at
    // that size it is 61.6 units square and sits about 2.8 above the centre.
    auto& rect = ui::AddRect(parent, name, anchor, place, {size, size * 118 / 112});
    rect.GetNode().Add<engine::Picture>().SetSprite(kit.pictures.Load(art::RoundButton, 2));
    auto& glyph = ui::AddRect(rect.GetNode(), "Icon", {0.5f, 0.5f}, {0, size * 3 / 118}, glm::vec2(size * 0.55f));
    auto& picture = glyph.GetNode().Add<engine::Picture>();
    picture.SetSprite(kit.pictures.Load(std::string("art/ui/") + icon, 2));
    // The icon lets taps through to the disc's own picture, which the skip button takes as its
    // target.
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return rect.GetNode();
}

SpeakAndRepeat& Build(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto stageKit = minigame::StageKit::Resolve(container, kAsker);
    auto& manager = container.Resolve<LearningWordsMiniGameManager>({}, kAsker);
    const auto& word = manager.CurrentData();

    auto& root = AddStageRoot(parent, kAsker);
    AddWordBackdrop(root, container);

    auto& mibbleNode = ui::AddRect(root, "Mibble", {0.5f, 0.5f}, kMibbleFeet, {10, 10}).GetNode();
    AddStageMibble(mibbleNode, container, kMibbleHeight);
    // AddStageMibble has to come first, because the animator handed over here is looked up on the
    // node it has filled.
    auto& mibble = mibbleNode.Add<MibbleSpeakView>(stageKit.audioService,
        std::array<content::SoundRef, 3>{word.FirstSound, word.SecondSound, word.ThirdSound}, mibbleNode.Get<engine::Animator>());

    auto& wordCard = ui::AddRect(root, "WordCard", {0.5f, 0.5f}, kCardPlace, {kCardSize, kCardSize}).GetNode();
    Plate(wordCard, kit, colors::Cream);
    PictureIn(wordCard, kCardSize - 90).SetSprite(word.Sprite);
    // On the corner towards Mibble, who is the one listening.
    auto& sign = Disc(root, kit, "ListeningSign", {0.5f, 0.5f}, kCardPlace + glm::vec2(-kCardSize / 2, kCardSize / 2 - 10),
                      kSignSize, "icon-mic");
    // Centred at x 190 - 170 = 20 and y -5 + 160 = 155. It starts hidden, and SpeakAndRepeat gets
    // the pointer to it.
    sign.SetActive(false);

    // The celebration: a smaller card that pops over the word and falls away with confetti.
    auto& card = ui::AddRect(root, "Card", {0.5f, 0.5f}, kCardPlace, {kCardSize - 60, kCardSize - 60});
    Plate(card.GetNode(), kit, colors::SunTint);
    auto& picture = PictureIn(card.GetNode(), kCardSize - 140);
    // A sibling of the card and not its child, so the confetti lies over the card and does not
    // move with it.
    auto& burst = AddConfetti(ui::AddRect(root, "Confetti", {0.5f, 0.5f}, kCardPlace, {10, 10}).GetNode(), container);
    auto& view = card.GetNode().Add<minigame::SpeakOutLoutView>(stageKit.pauseManager, stageKit.tweens,
        minigame::SpeakOutLoutView::Parts{card, picture, nullptr, &burst});

    auto& skipNode = Disc(root, kit, "SkipButton", {1, 0}, {-96, 170}, kSkipSize, "icon-skip");
    auto& skipPicture = *skipNode.Get<engine::Picture>();
    skipPicture.SetRaycastPadding(kSkipSize * 0.15f);
    auto& skip = skipNode.Add<engine::Button>();
    skip.SetTarget(&skipPicture);
    skipNode.Add<ui::components::AnimateButton>(stageKit.tweens, glm::vec2(0.12f, 0.12f));

    auto& bridge = services::SpeechToText::Instance(root.GetScene(), container.Resolve<engine::ISpeechRecognizer>({}, kAsker),
        container.Resolve<engine::IClock>({}, kAsker), container.Resolve<engine::PreferenceStore>({}, kAsker));
    // The recognizer joins the bridge's callbacks in its own Start and leaves them in OnDestroy,
    // so its node sits under the root to go when the screen goes.
    auto& recognizer = root.AddChild("SpeechRecognizer").Add<SpeechRecognizer>(bridge,
        container.Resolve<services::remote_config::IRemoteConfigService>({}, kAsker));

    // Must stay the last child added: only then does this plate in the background colour cover
    // everything built above.
    auto& transit = ui::AddFill(root, "Transit").GetNode().Add<engine::Picture>();
    transit.SetColor(manager.GetBackgroundColor());
    return root.Add<SpeakAndRepeat>(stageKit,
        SpeakAndRepeat::Parts{transit, skip, mibble, view, recognizer, &sign}, manager.GetCurrentLevel(), word.Sprite);
}

} // namespace

navigation::ScreenTemplate SpeakAndRepeatScreenTemplate()
{
    // Not pooled, because Build fixes the word's sounds, its picture and the level into the nodes;
    // a reused screen would still carry the word it was built for.
    return navigation::MakeScreenTemplate<SpeakAndRepeat>(kAsker, navigation::Poolable::No, Build);
}

// The parent goes unused, since the screen hangs where the navigator puts it and not under the
// stage area.
minigame::IMiniGame& SpeakAndRepeatStage(engine::Node&, engine::Container& container)
{
    return container.Resolve<navigation::StackNavigator>(navigation::kDefaultStackNavigator, kAsker).Push<SpeakAndRepeat>();
}

} // namespace mibble::games::words
