/*
 * Builds the counting board's nodes in code and joins them into one CountNumberPart. The helpers
 * at the top turn pictures and numbers into sprites, rounded plates, looks and particle settings.
 * AddCountNumberPart then works from the leaves up: first the row and its table, then the
 * controller of the things to tap, then the hand and the confetti, and last the part itself,
 * because its constructor takes references to the others. Slots and items are not created here;
 * the table and the controller receive functions that make one when given a parent node.
 */
#include "games/numbers/counting/CountNumberTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "ui/theme/Theme.h"
#include "ui/theme/Sparkles.h"

namespace mibble::games::numbers {

namespace {

namespace colors = ui::theme::colors;

// The rounded rectangle's corners, in texels of its picture.
constexpr float kCornerTexels = 64;
// Things to count, among the pictures the pack has for words: each has a picture and an outline.
constexpr const char* kLooks[] = {"apple", "strawberry", "pear", "orange", "lemon", "peach", "mushroom", "carrot"};
// In world units. The picture's size, the touch reach, the controller and the part all take this
// one value, so that they agree; it also overrides the default in CountNumberPart::Parts.
constexpr float kItemSize = 1.15f;
// A touch this far from an item's centre, as a share of its size, still reaches it.
constexpr float kItemReach = 0.62f;
// The hand's fingertip, as a share of its picture from the bottom left.
constexpr glm::vec2 kFingertip{56.0f / 120, 1 - 10.0f / 140};

// A null sprite is allowed: the numeral and the items start without a picture, because the level's
// number and look are not known while the nodes are built.
engine::SpriteRenderer& AddSprite(engine::Node& node, engine::SpriteRef sprite, glm::vec2 size, engine::Color tint = colors::White)
{
    auto& renderer = node.Add<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetTint(tint);
    return renderer;
}

// A rounded plate of any size whose corners keep `radius` world units.
engine::SpriteRenderer& AddRounded(engine::Node& node, engine::Pictures& pictures, glm::vec2 size, float radius, engine::Color tint)
{
    // The border and the scale are set on a copy, so the loaded picture stays as it is for whoever
    // else draws it.
    auto sliced = std::make_shared<engine::Sprite>(*pictures.Load("art/ui/rounded-rect"));
    sliced->border = glm::vec4(kCornerTexels);
    // Turns the corner's texels into the wanted radius: for 0.32 this gives 64 / 0.32 = 200 texels
    // per unit, and 64 texels then span 0.32 units. The radius must be above zero.
    sliced->pixelsPerUnit = kCornerTexels / radius;
    auto& renderer = AddSprite(node, std::move(sliced), size, tint);
    renderer.SetMode(engine::SpriteRenderer::Mode::Sliced);
    return renderer;
}

// A word counts only when both its pictures exist, since a look without its outline could not mark
// a slot. The list may come out empty; CountNumberPart::Setup then throws.
std::vector<CountNumberViewData> Looks(engine::Pictures& pictures)
{
    std::vector<CountNumberViewData> looks;
    for (const char* word : kLooks) {
        std::string folder = std::string("Resources/DefaultAssets/") + word + "/";
        if (pictures.Exists(folder + "icon") && pictures.Exists(folder + "stroke"))
            looks.push_back({pictures.Load(folder + "icon"), pictures.Load(folder + "stroke")});
    }
    return looks;
}

engine::ParticleSettings Sparkles(engine::Pictures& pictures)
{
    return ui::theme::Sparkles(pictures, {.count = 14, .duration = 0.4, .lifetime = {0.35f, 0.7f}, .speed = {1.6f, 3.2f}, .size = {0.12f, 0.24f},
                                          .endSize = 0.2f, .space = engine::SimulationSpace::World});
}

// One shower in two tints: a colour between them never turns grey.
engine::ParticleSettings Confetti(engine::Pictures& pictures, engine::Color from, engine::Color to)
{
    engine::ParticleSettings settings;
    settings.duration = 0.5;
    // Two bursts, 45 pieces at once and 25 more after a quarter of a second, both inside the 0.5
    // second duration. With two showers that makes 140 pieces.
    settings.bursts = {{0, 45}, {0.25, 25}};
    settings.lifetime = {1.4f, 2.2f};
    settings.speed = {4.5f, 8.5f};
    settings.size = {0.14f, 0.3f};
    settings.rotation = {0, 360};
    settings.spin = {-360, 360};
    settings.direction = 90;
    settings.spread = 150;
    settings.colorA = from;
    settings.colorB = to;
    // Only the alpha goes to zero, so a piece fades out in its own colour.
    settings.endColorFactor = {1, 1, 1, 0};
    // A piece thrown straight up at 4.5 rises for 0.5 seconds and one at 8.5 for about 0.94; the
    // shortest life is 1.4, so even the fastest is seen falling before it is gone.
    settings.gravity = {0, -9};
    settings.space = engine::SimulationSpace::World;
    settings.sprites = {pictures.Load("art/particles/confetti-strip"), pictures.Load("art/particles/confetti-curl"),
        pictures.Load("art/particles/confetti-dot")};
    return settings;
}

} // namespace

CountNumberPart& AddCountNumberPart(engine::Node& parent, engine::Container& container, const ui::ScreenKit& kit)
{
    auto& pictures = kit.pictures;
    auto& audio = container.Resolve<services::audio::IAudioService>({}, "CountNumberPart");
    auto& pause = container.Resolve<services::pause::IPauseManager>({}, "CountNumberPart");
    auto& tweens = container.Resolve<engine::TweenRunner>({}, "CountNumberPart");
    auto& random = container.Resolve<engine::IRandom>({}, "CountNumberPart");
    // Holds references to the display and the camera, not sizes, so each question is answered for
    // the current screen. Both must outlive whoever keeps the frame.
    CountingFrame frame{kit.display, kit.camera};

    engine::Node& root = parent.AddChild("CountNumberPart");

    engine::Node& tableNode = root.AddChild("CountNumberCompleteTable");
    engine::Node& plate = tableNode.AddChild("Plate");
    AddRounded(plate, pictures, {1, 1}, 0.32f, colors::Cream);
    engine::Node& equals = tableNode.AddChild("EqualsSign");
    // Each bar is 0.13 high and centred 0.11 from the middle, so it runs from 0.045 to 0.175 and
    // leaves a gap of 0.09 between the two. The radius is half the height, which makes the ends
    // fully round.
    for (float y : {0.11f, -0.11f})
        AddRounded(equals.AddChild("Bar"), pictures, {0.5f, 0.13f}, 0.065f, colors::Ink).GetNode().SetLocalPosition({0, y, 0});
    engine::Node& substrate = tableNode.AddChild("NumberSubstrate");
    AddSprite(substrate, pictures.Load("art/ui/tile"), {1.0f, 0.943f}, colors::PlumTint);
    engine::Node& numeral = substrate.AddChild("Number");
    // The small z keeps the numeral off its tile's plane, so that the two do not share a depth.
    numeral.SetLocalPosition({0, 0.02f, -0.01f});
    auto& numberSprite = AddSprite(numeral, nullptr, {0.92f, 0.8f});
    engine::Node& sparkleNode = tableNode.AddChild("Sparkles");
    auto& sparkles = sparkleNode.Add<engine::ParticleSystem>(random, Sparkles(pictures));
    // The outline sits on a child node, so it can be changed without moving the slot itself. Its
    // picture comes from the caller, as the look is chosen later than this.
    auto slotTemplate = [](engine::Node& parent, engine::SpriteRef view) -> engine::Node& {
        engine::Node& slot = parent.AddChild("CountNumberSlot");
        AddSprite(slot.AddChild("Outline"), std::move(view), glm::vec2(CountNumberCompleteTable::SlotFill), {1, 1, 1, 0.85f});
        return slot;
    };
    // Gives the numeral's picture for a count, for 7 the one at Resources/Numbers/7/NumberIcon.
    // The capture refers to the kit's pictures, not to a local object, so the function may be kept
    // after this one returns, as long as the pictures live.
    auto numberSprites = [&pictures](int count) { return pictures.Load("Resources/Numbers/" + std::to_string(count) + "/NumberIcon"); };
    // The row's pieces pop in when the counting begins.
    for (engine::Node* piece : {&plate, &equals, &substrate})
        piece->SetActive(false);
    auto& table = tableNode.Add<CountNumberCompleteTable>(audio, pause, tweens,
        CountNumberCompleteTable::Parts{frame, slotTemplate, plate, equals, substrate, numberSprite, numberSprites, sparkles});

    // The reach is 1.15 * 0.62 = 0.713 units from the centre, while the picture's edge is 0.575
    // away, so a touch slightly beside an item still takes it.
    auto itemTemplate = [](engine::Node& parent) -> CountNumberItem& {
        engine::Node& node = parent.AddChild("CountNumberItem");
        auto& sprite = AddSprite(node, nullptr, glm::vec2(kItemSize));
        return node.Add<CountNumberItem>(sprite, kItemSize * kItemReach);
    };
    auto& controller = root.AddChild("CountNumberItemController")
                           .Add<CountNumberItemController>(audio, pause, tweens, random,
                               CountNumberItemController::Parts{frame, itemTemplate, kItemSize});

    engine::Node& hint = root.AddChild("CountNumberHint");
    // The fingertip is the picture's pivot, so placing the node at a point makes the finger touch
    // that point. The size keeps the picture's 120 to 140 proportion.
    AddSprite(hint, pictures.Load("art/ui/hand", 100, kFingertip), {0.95f, 1.11f});
    engine::Node& confettiNode = root.AddChild("Confetti");
    confettiNode.SetLocalPosition({0, 0.6f, -0.5f});
    // Only this shower is handed to the part. The second hangs on a child node and so takes its
    // place from the first.
    auto& confetti = confettiNode.Add<engine::ParticleSystem>(random, Confetti(pictures, colors::Sun, colors::Coral));
    confettiNode.AddChild("More").Add<engine::ParticleSystem>(random, Confetti(pictures, colors::Teal, colors::Plum));

    // Both structs are filled by position, so the arguments must keep the order of the fields in
    // CountNumberPart.h. The 6 is tutorialCountDownValue.
    return root.Add<CountNumberPart>(
        CountNumberPart::Services{container.Resolve<services::input::IInputService>({}, "CountNumberPart"), audio,
            container.Resolve<services::saving::ISavingService>({}, "CountNumberPart"), pause, tweens, random, kit.camera,
            kit.display},
        CountNumberPart::Parts{controller, table, confetti, Looks(pictures), hint, 6, kItemSize});
}

} // namespace mibble::games::numbers
