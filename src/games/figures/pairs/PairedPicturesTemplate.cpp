/*
 * Builds the paired-pictures stage under one node: two carousels with their frames, a shelf for
 * found pairs, a large main card and the tutor's hand. The carousels get a card maker and fill
 * themselves later, while the shelf and the main card are built at once and stay hidden. The
 * context is added last, since it takes references to all of these. Sorting orders are shared out
 * across the helpers: carousel cards from 2, the main card from 20, sparkles at 60, the shelf at
 * 69 and 70, the hand at 80.
 */
#include "games/figures/pairs/PairedPicturesTemplate.h"

#include "content/order/IGameContentOrderProvider.h"
#include "content/provider/PackagedResources.h"
#include "engine/assets/Pictures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ports/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "games/figures/cards/FigureType.h"
#include "games/figures/figure/FigureArt.h"
#include "games/figures/figure/Sparkles.h"
#include "games/figures/figure/WorldPlates.h"
#include "games/figures/pairs/SearchForPairedPicturesContext.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"

namespace mibble::games::figures {

namespace {

namespace colors = ui::theme::colors;
constexpr const char* kAsker = "SearchForPairedPicturesContext";

// Laid out for a 9.6 by 5.4 unit room; the stage grows from there with the screen.
constexpr float kCarouselX = 1.42f;
// Height of the windows' centre, shared by frames, points, touch areas and the main card.
constexpr float kWindowY = -0.15f;
constexpr float kCardSize = 2.3f;
// Leaves a rim of 0.16 units round a card of kCardSize.
constexpr float kFrameSize = 2.62f;
constexpr float kShelfY = 2.05f;
// The room reaches 2.7 units up from its centre, so a shelf at this height is wholly above it.
constexpr float kShelfHiddenY = 5.2f;
constexpr float kSlotGap = 1.05f;
constexpr float kShapeOnCard = 0.7f;
constexpr float kMainCardSize = 2.9f;
constexpr float kShapeOnShelf = 0.3f;
constexpr engine::Color kShelfWood = engine::Color::Hex(0xE5C393);
constexpr engine::Color kShelfEdge = engine::Color::Hex(0xD2AC76);
constexpr engine::Color kPatternTint{1, 1, 1, 0.55f};

// Collects the cards in the order of FigureTypeNames. A shape without an entry, or whose entry has
// no "card", gets no background, and FigureItemScroller::Setup then leaves it out.
FigureBackgroundConfig ReadBackgrounds(content::PackagedResources& pack, engine::Pictures& pictures)
{
    std::vector<FigureBgData> backgrounds;
    for (const auto& name : FigureTypeNames()) {
        auto entry = pack.Figure(name);
        // The null test comes first, so `contains` is asked of a real entry.
        if (entry.is_null() || !entry.contains("card"))
            continue;
        auto look = ReadCardLook(pictures, entry);
        backgrounds.push_back({name, look.color, look.pattern});
    }
    return FigureBackgroundConfig(std::move(backgrounds));
}

// Takes up three sorting orders from `order`: shadow, plate, pattern. Carousel cards start at 2
// and so end at 4, just under FigureItemScroller::ShapeOrder; a change to one needs a look at the
// other.
SearchForPairedPicturesItem& AddCard(engine::Node& parent, const char* name, engine::Pictures& pictures,
    engine::IRandom& random, engine::TweenRunner& tweens, float size, int order)
{
    auto& card = parent.AddChild(name);
    auto& shadowNode = card.AddChild("Shadow");
    shadowNode.SetLocalPosition({0, -0.08f, 0.02f});
    AddWorldPlate(shadowNode, pictures, glm::vec2(size), ui::theme::shadows::Card).SetSortingOrder(order);
    // The cream is a starting colour; the card's own look reaches the item through its Setup.
    auto& background = AddWorldPlate(card, pictures, glm::vec2(size), colors::Cream);
    background.SetSortingOrder(order + 1);
    auto& patternNode = card.AddChild("Pattern");
    patternNode.SetLocalPosition({0, 0, -0.01f});
    auto& pattern = patternNode.Add<engine::SpriteRenderer>();
    pattern.SetTint(kPatternTint);
    pattern.SetSortingOrder(order + 2);
    auto& point = card.AddChild("ItemPoint");
    point.SetLocalPosition({0, 0, -0.02f});
    // Keeps the shape in proportion to its card: 0.7 on a carousel card, about 0.88 on the main
    // card of 2.9.
    point.SetLocalScale(kShapeOnCard * size / kCardSize);
    auto& sparkleNode = card.AddChild("WinParticles");
    sparkleNode.SetLocalPosition({0, 0, -0.5f});
    auto& sparkles = AddSparkles(sparkleNode, pictures, random, 1);
    sparkles.SetSortingOrder(60);
    // Corners are rounded by a fifth of a unit more than the pattern's own square reaches.
    glm::vec2 tiles(size - 0.3f);
    // The pattern covers 2 by 2 units on a carousel card and 2.6 by 2.6 on the main one.
    return card.Add<SearchForPairedPicturesItem>(tweens,
        SearchForPairedPicturesItem::Parts{background, pattern, sparkles, point, tiles});
}

// The frame is a sibling of the carousel, not its parent, so hiding or moving cards leaves it
// standing.
FigureItemScroller& AddCarousel(engine::Node& stage, const char* name, float x, engine::Pictures& pictures,
    engine::IRandom& random, engine::TweenRunner& tweens)
{
    auto& frame = stage.AddChild(std::string(name) + "Frame");
    frame.SetLocalPosition({x, kWindowY, 0.2f});
    auto& frameShadow = frame.AddChild("Shadow");
    frameShadow.SetLocalPosition({0, -0.1f, 0.01f});
    AddWorldPlate(frameShadow, pictures, glm::vec2(kFrameSize), ui::theme::shadows::Card);
    AddWorldPlate(frame, pictures, glm::vec2(kFrameSize), colors::White);

    auto& carousel = stage.AddChild(name);
    carousel.SetLocalPosition({x, 0, 0});
    auto& upper = carousel.AddChild("UpperPoint");
    // Half a card above the centre, at 1.0, with the lower point at -1.3. Roll takes this distance
    // as half the window, so a card at rest fills it at scale 1; other distances would leave gaps
    // or overlaps.
    upper.SetLocalPosition({0, kWindowY + kCardSize / 2, 0});
    auto& current = carousel.AddChild("CurrentPoint");
    current.SetLocalPosition({0, kWindowY, 0});
    auto& lower = carousel.AddChild("LowerPoint");
    lower.SetLocalPosition({0, kWindowY - kCardSize / 2, 0});
    // The whole column takes the finger, not only the card.
    auto& touch = carousel.AddChild("Touch");
    touch.SetLocalPosition({0, kWindowY, 0});
    // A trigger, so it takes part in hit tests without pushing anything away.
    touch.Add<engine::BoxCollider>(glm::vec2(kFrameSize + 0.3f, kFrameSize + 1.2f)).SetKind(engine::ColliderKind::Trigger);
    // The scroller stores this and calls it later from Setup, so the pictures, random source and
    // tweens it refers to have to outlive the carousel.
    auto prefab = [&pictures, &random, &tweens](engine::Node& parent) -> SearchForPairedPicturesItem& {
        return AddCard(parent, "Card", pictures, random, tweens, kCardSize, 2);
    };
    return carousel.Add<FigureItemScroller>(tweens, pictures, FigureItemScroller::Parts{upper, current, lower, prefab});
}

// Builds the shelf at its hidden height and switched off, with one empty node per slot.
SearchForPairedPicturesTable& AddShelf(engine::Node& stage, engine::Pictures& pictures, engine::TweenRunner& tweens, int slots)
{
    auto& shelf = stage.AddChild("PairShelf");
    shelf.SetLocalPosition({0, kShelfHiddenY, -0.3f});
    // Three slots give 3.65 units. With no slots the shelf is still as wide as for one, 1.55.
    float width = kSlotGap * float(std::max(slots, 1)) + 0.5f;
    auto& plank = shelf.AddChild("Plank");
    plank.SetLocalPosition({0, -0.5f, 0});
    AddWorldPlate(plank, pictures, {width, 0.26f}, kShelfEdge).SetSortingOrder(70);
    auto& back = shelf.AddChild("Back");
    AddWorldPlate(back, pictures, {width, 1.2f}, engine::Color(kShelfWood.r, kShelfWood.g, kShelfWood.b, 0.9f)).SetSortingOrder(69);
    std::vector<engine::Node*> slotNodes;
    for (int i = 0; i < slots; ++i) {
        auto& slot = shelf.AddChild("Slot" + std::to_string(i));
        // Centres the row on the shelf: three slots stand at -1.05, 0 and 1.05, two at -0.525 and
        // 0.525.
        slot.SetLocalPosition({(float(i) - float(slots - 1) / 2) * kSlotGap, 0, -0.05f});
        slotNodes.push_back(&slot);
    }
    shelf.SetActive(false);
    // The two positions are the hidden and the shown place and differ in height alone; the first
    // matches where the shelf node was put above.
    return shelf.Add<SearchForPairedPicturesTable>(tweens, SearchForPairedPicturesTable::Parts{
        {0, kShelfHiddenY, -0.3f}, {0, kShelfY, -0.3f}, std::move(slotNodes), kShapeOnShelf});
}

} // namespace

minigame::IMiniGame& PairedPicturesTemplate(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
    auto& random = container.Resolve<engine::IRandom>({}, kAsker);
    auto& tweens = container.Resolve<engine::TweenRunner>({}, kAsker);
    auto& pack = container.Resolve<content::PackagedResources>({}, kAsker);
    // The same settings size the shelf and go to the context, so the slots agree with the number
    // of rounds it is given.
    SearchForPairedPicturesContext::Settings settings;

    auto& stage = parent.AddChild("SearchForPairedPicturesContext");
    // No gravity: nothing on this stage should fall.
    auto& physics = stage.Add<engine::PhysicsWorld>(glm::vec2(0, 0));
    auto& left = AddCarousel(stage, "LeftCarousel", -kCarouselX, kit.pictures, random, tweens);
    auto& right = AddCarousel(stage, "RightCarousel", kCarouselX, kit.pictures, random, tweens);
    auto& shelf = AddShelf(stage, kit.pictures, tweens, settings.stageCount);

    // Order 20 and up puts it over both carousels, whose shapes sit at 5.
    auto& main = AddCard(stage, "MainCard", kit.pictures, random, tweens, kMainCardSize, 20);
    main.GetNode().SetLocalPosition({0, kWindowY, -0.2f});
    // Shown only with a found pair: an empty card between the carousels would look unfinished as the stage comes in.
    main.GetNode().SetActive(false);
    auto& holder = stage.AddChild("MainItemPlaceHolder");
    holder.SetLocalPosition({0, 0, -0.25f});

    auto& hand = stage.AddChild("TutorHand");
    // Moved left by the stage's growth when it is laid out, which brings the fingertip onto the left carousel.
    hand.SetLocalPosition({-kCarouselX + 1.45f, 1.3f, -0.6f});
    auto& pointer = hand.Add<engine::SpriteRenderer>();
    pointer.SetSprite(kit.pictures.Load("art/ui/hand", kArtPixelsPerUnit, {56.0f / 120, 1 - 10.0f / 140}));
    pointer.SetSortingOrder(80);
    hand.SetActive(false);
    // Added to the stage rather than to the hand, which starts switched off.
    auto& tutor = stage.Add<SearchForPairedPicturesTutor>(container.Resolve<services::pause::IPauseManager>({}, kAsker), tweens, pointer);

    // The parts are given by position, and `left` and `right` have the same type, so swapping them
    // would still compile.
    return stage.Add<SearchForPairedPicturesContext>(minigame::StageKit::Resolve(container, kAsker),
        SearchForPairedPicturesContext::Parts{ReadBackgrounds(pack, kit.pictures), left, right, shelf, main, holder, tutor, physics},
        SearchForPairedPicturesContext::Services{container.Resolve<services::input::IInputService>({}, kAsker), kit.camera,
            kit.display, container.Resolve<content::IAssetProvider>({}, kAsker),
            container.Resolve<content::IGameContentOrderProvider>({}, kAsker), random, kit.pictures},
        settings);
}

} // namespace mibble::games::figures
