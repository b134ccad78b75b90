/*
 * Builds the node tree of the card screen and wires its components together. The template's
 * factory resolves the shared services, lays out a grid of cards with AddCard, and reads the
 * shapes with ReadShapes. The screen component comes last, because it takes references to the
 * parts built before it. GridFit then keeps the grid scaled to the width of the screen's area.
 */
#include "games/figures/cards/FindFigureCardTemplate.h"

#include "content/provider/PackagedResources.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "games/figures/cards/FindFigureCard.h"
#include "games/figures/figure/FigureArt.h"
#include "games/figures/figure/Sparkles.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include <algorithm>

namespace mibble::games::figures {

namespace {

namespace colors = ui::theme::colors;
constexpr const char* kAsker = "FindFigureCard";
constexpr float kCard = 188;
constexpr float kGap = 34;
// Four columns by two rows give the eight cards that PairCount's four pairs need. A smaller grid
// would deal fewer pairs, and cards beyond eight would be switched off.
constexpr int kColumns = 4;
constexpr int kRows = 2;
// The shape takes this much of the card's side.
constexpr float kShapeShare = 0.74f;
// The grid sits a little low, clear of the home button's row, and on a narrow screen no nearer the sides than
// the button's column, shrinking to fit between them.
constexpr float kGridY = -22;
constexpr float kGridSides = 130;
// The playroom's wall, so the fades are as soft as the room.
constexpr engine::Color kTransit = engine::Color::Hex(0xDDF4F1);

class GridFit final : public engine::Component {
public:
    // Keeps a reference to the area, which therefore has to outlive this component; here it sits
    // on the root above the grid.
    GridFit(const engine::RectTransform& area, float width) : _area(area), _width(width) {}

protected:
    void LateUpdate(double) override
    {
        // The grid is 854 wide, so an area 1000 wide gives (1000 - 260) / 854, about 0.87. From
        // 1114 upwards the scale stays at 1.
        float scale = std::min(1.0f, (_area.Size().x - 2 * kGridSides) / _width);
        // An area of 260 or less would give a zero or negative scale, so the last one is kept. The
        // scale is set only when it changes.
        if (scale > 0 && GetNode().LocalScale().x != scale)
            GetNode().SetLocalScale({scale, scale, 1});
    }

private:
    const engine::RectTransform& _area;
    float _width;
};

engine::RectTransform& Rect(engine::Node& parent, std::string name, glm::vec2 size)
{
    auto& rect = parent.AddChild(std::move(name)).Add<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

std::vector<FindFigureCard::Shape> ReadShapes(content::PackagedResources& pack, engine::Pictures& pictures)
{
    std::vector<FindFigureCard::Shape> shapes;
    // One face serves all shapes. It is loaded outside the try, so a failure here leaves the
    // function instead of dropping a single shape.
    auto face = pictures.Load("art/figures/face", 2);
    for (std::size_t i = 0; i < kFigureTypeCount; ++i) {
        auto type = static_cast<FigureType>(i);
        std::string name(engine::json::EnumName(type));
        auto entry = pack.Figure(name);
        // Whatever an entry lacks, be it size, face or picture, costs only that shape; the deal
        // then works with the shapes that remain.
        try {
            // FigureSize answers in world units; times 100 gives reference pixels again, the unit
            // of the face's centre.
            glm::vec2 size = FigureSize(entry) * 100.0f;
            // Scales the longer side to 188 * 0.74 = 139.12. A shape of 200 by 100 gets a fit of
            // about 0.7 and becomes roughly 139 by 70.
            float fit = kCard * kShapeShare / std::max(size.x, size.y);
            const auto& placement = entry.at("face");
            // The entry counts y downwards and the screen upwards, hence the minus.
            glm::vec2 centre(placement.at("centre").at(0).get<float>(), -placement.at("centre").at(1).get<float>());
            glm::vec2 faceSize = face->WorldSize() * placement.at("scale").get<float>();
            // Centre and size take the same fit as the shape, so the face keeps its place on it.
            shapes.push_back({type, pictures.Load("art/figures/" + name, 2), face, {centre * fit, faceSize * fit}});
        } catch (const std::exception& error) {
            engine::Log::Warning("The cards leave out the shape '{}': {}", name, error.what());
        }
    }
    return shapes;
}

FigureCard& AddCard(engine::Node& grid, int index, const ui::ScreenKit& kit, engine::IRandom& random,
    services::pause::IPauseManager& pause, engine::TweenRunner& tweens, glm::vec2 at)
{
    auto& slot = Rect(grid, "FigureCard" + std::to_string(index), glm::vec2(kCard));
    slot.SetAnchoredPosition(at);
    // The shadow hangs on the slot and not on the image, so it stays flat while the image turns
    // about y. The sparkles below are placed the same way.
    auto& shadow = Rect(slot.GetNode(), "Shadow", glm::vec2(kCard));
    shadow.SetAnchoredPosition(ui::theme::shadows::CardOffset);
    ui::theme::AddPlate(shadow.GetNode(), kit.pictures, ui::theme::shadows::Card, ui::theme::radii::Plate).SetRaycastTarget(engine::RaycastTarget::No);

    auto& imageRect = Rect(slot.GetNode(), "Image", glm::vec2(kCard));
    auto& image = ui::theme::AddPlate(imageRect.GetNode(), kit.pictures, colors::Plum, ui::theme::radii::Plate);
    image.SetRaycastTarget(engine::RaycastTarget::No);
    // The button tints what it targets; the card's own colour tells its side, so the touch has a picture of its own.
    auto& touch = slot.GetNode().Add<engine::Picture>();
    // Fully transparent: this picture is there to take touches, while the plates and pictures of
    // the card refuse them.
    touch.SetColor({1, 1, 1, 0});
    touch.SetRaycastPadding(12);
    auto& button = slot.GetNode().Add<engine::Button>();
    button.SetTarget(&touch);

    // 188 - 36 = 152, which leaves a plain border of 18 on each side of the pattern.
    auto& back = Rect(imageRect.GetNode(), "Back", glm::vec2(kCard - 36));
    auto& dots = back.GetNode().Add<engine::Picture>();
    dots.SetSprite(kit.pictures.Load("art/figures/patterns/dots", 2));
    dots.SetType(engine::ImageType::Tiled);
    dots.SetPixelsPerUnit(2);
    dots.SetColor({1, 1, 1, 0.35f});
    dots.SetRaycastTarget(engine::RaycastTarget::No);

    // This box must use the same side as the fit in ReadShapes. Together with the preserved aspect
    // it draws the shape at exactly the scale the face layout was computed for.
    auto& figureRect = Rect(imageRect.GetNode(), "Figure", glm::vec2(kCard * kShapeShare));
    auto& figure = figureRect.GetNode().Add<engine::Picture>();
    figure.SetAspect(engine::AspectMode::Preserve);
    figure.SetRaycastTarget(engine::RaycastTarget::No);
    auto& faceRect = Rect(figureRect.GetNode(), "Face", glm::vec2(60));
    auto& face = faceRect.GetNode().Add<engine::Picture>();
    face.SetRaycastTarget(engine::RaycastTarget::No);

    auto& sparkleNode = Rect(slot.GetNode(), "Sparkles", glm::vec2(0));
    auto& sparkles = AddSparkles(sparkleNode.GetNode(), kit.pictures, random, 100);
    // Cream is the front colour and Plum the back. The plate above is created in Plum, so a card
    // starts out in its back colour.
    return slot.GetNode().Add<FigureCard>(pause, tweens,
        FigureCard::Parts{image, colors::Cream, colors::Plum, back.GetNode(), figure, face, sparkles, button});
}

} // namespace

navigation::ScreenTemplate FindFigureCardTemplate()
{
    // Not pooled, and the screen relies on that: its matched count and _endState are never set
    // back, so one instance plays one round.
    return navigation::MakeScreenTemplate<FindFigureCard>("FindFigureCard", navigation::Poolable::No,
        [](engine::Node& parent, engine::Container& container) -> FindFigureCard& {
            auto& kit = container.Resolve<ui::ScreenKit>({}, kAsker);
            auto& random = container.Resolve<engine::IRandom>({}, kAsker);
            auto& tweens = container.Resolve<engine::TweenRunner>({}, kAsker);
            auto& pause = container.Resolve<services::pause::IPauseManager>({}, kAsker);

            auto& root = parent.AddChild("FindFigureCard");
            auto& area = root.Add<engine::RectTransform>();
            area.Stretch();
            ui::AddBackdrop(root, kit, "playroom");
            // 4 * 188 + 3 * 34 = 854, the unscaled width that GridFit measures against. The height
            // comes to 410 in the same way.
            constexpr float kWidth = kColumns * kCard + (kColumns - 1) * kGap;
            auto& grid = Rect(root, "Cards", {kWidth, kRows * kCard + (kRows - 1) * kGap});
            grid.SetAnchoredPosition({0, kGridY});
            grid.GetNode().Add<GridFit>(area, kWidth);
            std::vector<FigureCard*> cards;
            for (int row = 0; row < kRows; ++row)
                for (int column = 0; column < kColumns; ++column) {
                    // Centres the cards around the grid's middle in steps of 222: columns at -333,
                    // -111, 111 and 333, rows at 111 and -111, the upper one first.
                    glm::vec2 at((float(column) - (kColumns - 1) / 2.0f) * (kCard + kGap), ((kRows - 1) / 2.0f - float(row)) * (kCard + kGap));
                    cards.push_back(&AddCard(grid.GetNode(), row * kColumns + column, kit, random, pause, tweens, at));
                }

            auto& cover = Rect(root, "Transit", {0, 0});
            cover.Stretch();
            auto& transit = cover.GetNode().Add<engine::Picture>();
            transit.SetColor(kTransit);
            return root.Add<FindFigureCard>(minigame::StageKit::Resolve(container, kAsker),
                FindFigureCard::Parts{transit, std::move(cards), ReadShapes(container.Resolve<content::PackagedResources>({}, kAsker), kit.pictures)},
                random);
        });
}

} // namespace mibble::games::figures
