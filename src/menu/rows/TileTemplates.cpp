/*
 * Builds the node trees of the menu tiles. LookOf gives the looks of a topic as plain values, and
 * Template wraps them in a builder that creates a tile's nodes, collects pointers to them in Parts
 * and adds the topic's button class last. TilePictureBox works from the same looks, so the size it
 * reports matches the place the builder gives the picture. The builders run when a list asks for
 * cells, after TileTemplates has returned.
 */
#include "menu/rows/TileTemplates.h"

#include "engine/assets/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "menu/rows/MenuContentButton.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

namespace mibble::menu {
namespace {

using content::Game;
namespace colors = ui::theme::colors;

constexpr float kRadius = 28;
constexpr float kHillHeight = 92;
// Half of this is the bar's corner radius, 8, which makes its ends fully round.
constexpr float kBarHeight = 16;

enum class Back { None, Plate };
enum class Hill { None, Caption };

// What varies between the topics' tiles. Everything else, such as the size, shadow and hit area,
// is the same for all of them.
struct Look {
    Back back;
    // Read only with Back::Plate; with Back::None it has no effect.
    engine::Color plate;
    Hill hill;
    // Picture inset from the tile's edges: left and right, bottom, top.
    glm::vec3 inset;
    // Adds the download display. It is true for the topics whose button class derives from
    // LoadingContentButton, and the two must go together, since the other classes never show the
    // cloud.
    bool loading;
};

engine::Picture& AddPicture(engine::Node& node)
{
    auto& picture = node.Add<engine::Picture>();
    picture.SetAspect(engine::AspectMode::Preserve);
    // Presses must pass through to the tile's hit area, so the picture takes none itself.
    picture.SetRaycastTarget(engine::RaycastTarget::No);
    return picture;
}

engine::RectTransform& AddInset(engine::Node& parent, std::string name, glm::vec2 offsetMin, glm::vec2 offsetMax)
{
    auto& rect = ui::AddFill(parent, std::move(name));
    // Offsets count from the parent's edges: positive minimums and negative maximums shrink the
    // rectangle, while equal values for both move it without resizing, as the shadow does.
    rect.SetOffsets(offsetMin, offsetMax);
    return rect;
}

// The download display over a tile: a cream cloud with the level's name, "Loading N%" and a bar.
void AddLoading(engine::Node& tile, const ui::ScreenKit& kit, MenuContentButton::Parts& parts)
{
    auto& cloud = ui::AddFill(tile, "Loading").GetNode();
    // The button shows and hides the display through this plate's node. The name, percentage and
    // bar are children of that node and follow it.
    parts.backLoadingImage = &ui::theme::AddPlate(cloud, kit.pictures, colors::Cream, kRadius);
    auto& name = ui::AddRect(cloud, "Name", {0.5f, 1}, {0, -52}, {200, 48}).GetNode();
    parts.textOnLoadingCloud = &ui::AddText(name, kit, "", ui::theme::type::Body, colors::Ink);
    auto& percent = ui::AddRect(cloud, "Percent", {0.5f, 0}, {0, 76}, {200, 40}).GetNode();
    parts.loadingPercent = &ui::AddText(percent, kit, "Loading 0%", ui::theme::type::Caption, colors::Ink);
    auto& track = ui::AddRect(cloud, "Bar", {0.5f, 0}, {0, 40}, {176, kBarHeight});
    ui::theme::AddPlate(track.GetNode(), kit.pictures, colors::Track, kBarHeight / 2).SetRaycastTarget(engine::RaycastTarget::No);
    auto& fill = ui::AddFill(track.GetNode(), "Fill").GetNode();
    parts.loadingBar = &ui::theme::AddPlate(fill, kit.pictures, colors::Plum, kBarHeight / 2);
    // The bar grows by its fill amount, not by its width: the plate keeps its full size and is
    // drawn from 0 to 1 horizontally.
    parts.loadingBar->SetType(engine::ImageType::Filled);
    parts.loadingBar->SetFillMethod(engine::FillMethod::Horizontal);
    parts.loadingBar->SetFillAmount(0);
    parts.loadingBar->SetRaycastTarget(engine::RaycastTarget::No);
    // Starts hidden; LoadingContentButton::SetLoadingState shows it for an item that waits for its
    // content.
    cloud.SetActive(false);
}

template <typename TButton>
MainMenuButton Template(Game game, Look look, const ui::ScreenKit& kit, engine::TweenRunner& tweens)
{
    // The look is copied, but kit and tweens are captured by reference, so both must outlive the
    // templates and any list that still builds cells from them.
    auto build = [look, &kit, &tweens](engine::Node& tile) -> ui::ICell& {
        MenuContentButton::Parts parts;
        // The hit area: the whole tile, whatever its picture covers.
        auto& hit = tile.Add<engine::Picture>();
        // Fully transparent, so it draws nothing yet still takes presses, unlike the plates below
        // that switch this off.
        hit.SetColor(colors::White.WithAlpha(0));
        // Children are added from back to front: shadow, plate, hill, picture, caption, loading
        // cloud. A different order would let one cover another, for example the hill the caption.
        auto& shadow = AddInset(tile, "Shadow", ui::theme::shadows::CardOffset, ui::theme::shadows::CardOffset).GetNode();
        ui::theme::AddPlate(shadow, kit.pictures, ui::theme::shadows::Card, kRadius).SetRaycastTarget(engine::RaycastTarget::No);
        if (look.back == Back::Plate) {
            auto& back = ui::AddFill(tile, "Back").GetNode();
            parts.backImage = &ui::theme::AddPlate(back, kit.pictures, look.plate, kRadius);
            parts.backImage->SetRaycastTarget(engine::RaycastTarget::No);
        }
        if (look.hill == Hill::Caption) {
            // Its height is 92 and its offset from the bottom anchor is half of that, 46, so its
            // lower edge meets the tile's.
            auto& hill = ui::AddRect(tile, "Hill", {0.5f, 0}, {0, kHillHeight / 2}, {kTileSize.x, kHillHeight}).GetNode();
            parts.backBottom = &hill.Add<engine::Picture>();
            parts.backBottom->SetSprite(kit.pictures.Load("art/ui/tile-hill"));
            parts.backBottom->SetRaycastTarget(engine::RaycastTarget::No);
        }
        // The inset holds sides, bottom and top. For {36, 58, 10} the offsets are (36, 58) and
        // (-36, -10), leaving the larger gap at the bottom for the hill.
        auto& image = AddInset(tile, "Picture", {look.inset.x, look.inset.y}, {-look.inset.x, -look.inset.z}).GetNode();
        parts.image = &AddPicture(image);
        if (look.hill == Hill::Caption) {
            auto& caption = ui::AddRect(tile, "Caption", {0.5f, 0}, {0, 30}, {kTileSize.x - 24, 40}).GetNode();
            parts.text = &ui::AddText(caption, kit, "", ui::theme::type::Caption, colors::Ink);
        }
        if (look.loading)
            AddLoading(tile, kit, parts);
        auto& press = tile.Add<engine::Button>();
        // The picture shows the press; the plate keeps the colour its topic gives it.
        press.SetTarget(parts.image);
        // The button copies Parts when it is constructed, so every pointer must be filled in
        // before this line. Parts the look leaves out stay null, which the button class checks
        // for.
        return tile.Add<TButton>(tweens, parts);
    };
    return {game, ui::CellTemplate{kTileSize, build}};
}

// The letter and number pictures are whole tiles; the others stand on a plate, the word pictures over a hill that
// carries their name.
Look LookOf(Game game)
{
    switch (game) {
    case Game::AnimalMiniGame:
    case Game::FruitsAndVegetablesMiniGame: return {Back::Plate, colors::White, Hill::Caption, {36, 58, 10}, true};
    case Game::HouseMiniGame: return {Back::Plate, colors::CoralTint, Hill::None, {28, 22, 22}, true};
    case Game::ProfessionsMiniGame: return {Back::Plate, colors::PlumTint, Hill::None, {28, 22, 22}, true};
    case Game::ColorMiniGame: return {Back::Plate, colors::White, Hill::None, {28, 22, 22}, true};
    case Game::FigureMiniGame: return {Back::Plate, colors::SkyTint, Hill::None, {40, 30, 30}, false};
    case Game::Recommended: return {Back::Plate, colors::SunTint, Hill::None, {40, 30, 30}, false};
    case Game::LetterMiniGame:
    case Game::NumberMiniGame: break;
    }
    // Letters and numbers end up here, as would a value without a case of its own: no plate, no
    // hill, and a picture that fills the tile.
    return {Back::None, colors::White, Hill::None, {0, 0, 0}, false};
}

} // namespace

glm::vec2 TilePictureBox(Game game)
{
    glm::vec3 inset = LookOf(game).inset;
    // The side inset counts twice, bottom and top once each. For the animal tiles this is 240 - 72
    // by 208 - 68, so 168 by 140.
    return kTileSize - glm::vec2(2 * inset.x, inset.y + inset.z);
}

std::vector<MainMenuButton> TileTemplates(const ui::ScreenKit& kit, engine::TweenRunner& tweens)
{
    // The button class, the game and the look are chosen separately on each line, and nothing
    // checks that they agree, so a new topic must name the same game in both places.
    return {
        Template<AnimalMenuContentButton>(Game::AnimalMiniGame, LookOf(Game::AnimalMiniGame), kit, tweens),
        Template<FruitsAndVegetablesContentButton>(Game::FruitsAndVegetablesMiniGame, LookOf(Game::FruitsAndVegetablesMiniGame), kit, tweens),
        Template<HouseContentButton>(Game::HouseMiniGame, LookOf(Game::HouseMiniGame), kit, tweens),
        Template<ProfessionsContentButton>(Game::ProfessionsMiniGame, LookOf(Game::ProfessionsMiniGame), kit, tweens),
        Template<ColorContentButton>(Game::ColorMiniGame, LookOf(Game::ColorMiniGame), kit, tweens),
        Template<FigureContentButton>(Game::FigureMiniGame, LookOf(Game::FigureMiniGame), kit, tweens),
        Template<LetterContentButton>(Game::LetterMiniGame, LookOf(Game::LetterMiniGame), kit, tweens),
        Template<NumberMenuContentButton>(Game::NumberMiniGame, LookOf(Game::NumberMiniGame), kit, tweens),
        Template<RecommendedMenuContentButton>(Game::Recommended, LookOf(Game::Recommended), kit, tweens),
    };
}

} // namespace mibble::menu
