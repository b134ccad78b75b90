/*
 * Builds the node tree of the choice stage and puts a ChoiceContext on its root to run it. The
 * container supplies the shared services, and the manager tells which game and word are being
 * played. The cards are made without a word or tint; the context gets the topic's words, the
 * colours, a random source and a sprite loader to fill them with. The container's objects are held
 * by reference or plain pointer, so they must outlive the stage.
 */
#include "games/words/scene/WordStageTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "games/words/choice/ChoiceContext.h"
#include "games/words/flow/LearningWordsMiniGameManager.h"
#include "games/words/stages/WordEffects.h"
#include "games/words/stages/WordStageParts.h"
#include "minigame/levels/ILevelCatalogue.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::games::words {

namespace {

constexpr const char* kAsker = "ChoiceContext";
constexpr int kCards = 3;
// Three cards with room at their sides on a 4:3 screen.
constexpr float kCardSize = 264;
// Measured from centre to centre: cards 264 wide at a step of 300 leave 36 between neighbours, and
// the row of three spans 864.
constexpr float kGap = 300;
constexpr float kRowY = 10;

// The word is taken by value because the coroutine still needs it after suspending, when the
// caller's string may be gone. Missing data gives a null sprite, not an error.
engine::Task<engine::SpriteRef> WordSprite(ILearningWordsAssetAdapter* adapter, content::Game game, std::string word)
{
    auto data = co_await adapter->GetDefaultData(game, word, {}, false);
    co_return data ? data->Sprite : nullptr;
}

ChoiceCardsButton& Card(engine::Node& row, const ui::ScreenKit& kit, const minigame::StageKit& stageKit, int index)
{
    // Centres the row on its parent: for three cards the middle index is 1, so indices 0, 1 and 2
    // land at -300, 0 and 300. Dividing by 2.0f keeps the half step that an even number of cards
    // would need.
    float x = (static_cast<float>(index) - (kCards - 1) / 2.0f) * kGap;
    auto& rect = ui::AddRect(row, "Card" + std::to_string(index + 1), {0.5f, 0.5f}, {x, 0}, {kCardSize, kCardSize});
    auto& frame = ui::AddFill(rect.GetNode(), "Frame").GetNode().Add<engine::Picture>();
    frame.SetSprite(kit.pictures.Load(art::CardFrame, 2));
    frame.SetColor(ui::theme::colors::White);
    // Fingers may land a little outside the frame. With 16 on each side a card takes 264 + 32 =
    // 296, still under the step of 300, so neighbouring press areas do not overlap.
    frame.SetRaycastPadding(16);
    auto& inset = ui::AddRect(rect.GetNode(), "Substrate", {0.5f, 0.5f}, {0, 4}, {kCardSize - 28, kCardSize - 28});
    auto& substrate = inset.GetNode().Add<engine::Picture>();
    substrate.SetSprite(kit.pictures.Load(art::CardInset, 2));
    // The plate and the picture lie within the frame and opt out of raycasts, which leaves the
    // frame, the button's target, to take the tap.
    substrate.SetRaycastTarget(engine::RaycastTarget::No);
    auto& content = ui::AddRect(rect.GetNode(), "Picture", {0.5f, 0.5f}, {0, 4}, {kCardSize - 70, kCardSize - 70}).GetNode().Add<engine::Picture>();
    content.SetAspect(engine::AspectMode::Preserve);
    content.SetRaycastTarget(engine::RaycastTarget::No);
    auto& button = rect.GetNode().Add<engine::Button>();
    button.SetTarget(&frame);
    return rect.GetNode().Add<ChoiceCardsButton>(stageKit.tweens, stageKit.pauseManager, ChoiceCardsButton::Parts{content, substrate, button});
}

} // namespace

minigame::IMiniGame& ChoiceTemplate(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto stageKit = minigame::StageKit::Resolve(container, kAsker);
    auto& manager = container.Resolve<LearningWordsMiniGameManager>({}, kAsker);
    auto& catalogue = container.Resolve<minigame::ILevelCatalogue>({}, kAsker);
    auto game = manager.GetCurrentGame();

    auto& root = AddStageRoot(parent, kAsker);
    AddWordBackdrop(root, container);
    // The cards' parent is the row's middle, where the right card comes to rest.
    auto& row = ui::AddRect(root, "Cards", {0.5f, 0.5f}, {0, kRowY}, {10, 10}).GetNode();
    std::vector<ChoiceCardsButton*> cards;
    for (int i = 0; i < kCards; ++i)
        cards.push_back(&Card(row, kit, stageKit, i));
    auto& sparkles = AddConfetti(ui::AddRect(root, "Particles", {0.5f, 0.5f}, {0, kRowY}, {10, 10}).GetNode(), container);

    // Words that are not present are left out, so every card drawn has something to show. The
    // catalogue's order is kept because a word's index chooses its preferred colour.
    std::vector<std::string> candidates;
    for (auto& level : catalogue.GetLevelsId(game))
        if (catalogue.IsLevelPresent(game, level))
            candidates.push_back(level);
    namespace colors = ui::theme::colors;
    // Five tints for three cards, so no two cards need to share one. A current word at index 7
    // gets 7 % 5 = 2, the coral tint.
    std::vector<engine::Color> tints = {colors::SunTint, colors::SkyTint, colors::CoralTint, colors::LeafTint, colors::PlumTint};
    // The loader is called after this function has returned, so it captures the pointer and the
    // game by value and no reference to a local.
    auto* adapter = &manager.AssetAdapter();
    return root.Add<ChoiceContext>(stageKit, ChoiceContext::Parts{cards, &sparkles},
        ChoiceContext::Word{manager.GetCurrentLevel(), manager.CurrentData().Sprite, manager.CurrentData().FirstSound},
        ChoiceContext::Draw{std::move(candidates), std::move(tints), container.Resolve<engine::IRandom>({}, kAsker),
            [adapter, game](std::string word) { return WordSprite(adapter, game, std::move(word)); }});
}

} // namespace mibble::games::words
