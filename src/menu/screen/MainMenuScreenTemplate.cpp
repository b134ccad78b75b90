/*
 * Builds the menu's node tree and wires it to the screen. BuildMainMenuScreen lays out the
 * backdrop, the viewport and the scrolled content, then creates the MainMenuScreen component over
 * them. BuildMenuRow serves twice: directly for the recommended row, and as the layout's row
 * template, which MainMenuScreen::SetRows calls later for the topics. Positions count down from
 * the top edge, so vertical offsets are negative.
 */
#include "menu/screen/MainMenuScreenTemplate.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "menu/flow/IGameFlow.h"
#include "menu/assets/IMenuAssets.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/IContentLoader.h"
#include "menu/recommended/IRecommendedGameSelector.h"
#include "menu/rows/MainMenuScreenRow.h"
#include "menu/rows/TileTemplates.h"
#include "menu/screen/MainMenuScreen.h"
#include "services/saving/ISavingService.h"
#include "ui/recycling/NestedRecyclingList.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

namespace mibble::menu {
namespace {

namespace colors = ui::theme::colors;

// Top margin, caption and tile band add up to 20 + 52 + 220 = 292, which is
// MainMenuScreen::RowHeight. Changing one without the others makes the rows overlap or leaves gaps
// between them.
constexpr float kTopMargin = 20;
constexpr float kSideMargin = 44;
constexpr float kTileSpacing = 26;
constexpr float kDot = 24;
constexpr float kCaptionHeight = 52;
constexpr float kTileBand = 220;

// A see-through picture, so that a finger anywhere on the area reaches the scroll behind it.
void AddHitArea(engine::Node& node)
{
    node.Add<engine::Picture>().SetColor(colors::White.WithAlpha(0));
}

MainMenuScreen& BuildMainMenuScreen(engine::Node& parent, engine::Container& container)
{
    constexpr const char* asker = "MainMenuScreen";
    auto& kit = container.Resolve<ui::ScreenKit>({}, asker);
    auto& root = ui::AddFill(parent, "MainMenuScreen").GetNode();
    ui::AddBackdrop(root, kit, "menu");

    auto& viewport = ui::AddFill(root, "Scroll");
    AddHitArea(viewport.GetNode());
    auto& content = viewport.GetNode().AddChild("Rows").Add<engine::RectTransform>();
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    // Starts one row high, enough for the recommended row; ReScaleBackGround changes the height as
    // topics are added.
    content.SetSizeDelta({0, MainMenuScreen::RowHeight});
    auto& scroll = viewport.GetNode().Add<engine::ScrollView>(viewport, content);
    scroll.SetAxes(engine::ScrollAxes::Vertical);

    MainMenuScreenRow& recommended = BuildMenuRow(content.GetNode(), container, 0);
    // The screen keeps references to components below root, so those nodes must stay as long as it
    // uses them. The container is handed on because topic rows are built after this function
    // returns.
    return root.Add<MainMenuScreen>(
        MainMenuScreen::Layout{recommended, scroll, content, BuildMenuRow}, container.Resolve<IMenuAssets>({}, asker),
        container.Resolve<IGameFlow>({}, asker), container.Resolve<services::saving::ISavingService>({}, asker),
        container.Resolve<IRecommendedGameSelector>({}, asker), container);
}

} // namespace

MainMenuScreenRow& BuildMenuRow(engine::Node& parent, engine::Container& container, int rowNumber)
{
    constexpr const char* asker = "MainMenuScreenRow";
    auto& kit = container.Resolve<ui::ScreenKit>({}, asker);
    auto& row = parent.AddChild("Row" + std::to_string(rowNumber)).Add<engine::RectTransform>();
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    // Row 2, for example, hangs 2 * 292 = 584 below the top of the parent.
    row.SetAnchoredPosition({0, -float(rowNumber) * MainMenuScreen::RowHeight});
    row.SetSizeDelta({0, MainMenuScreen::RowHeight});

    // Centred on the caption line: x = 44 + 12 = 56 and y = -20 - 26 = -46. The caption uses the
    // same height and begins 14 to the right of the dot, at x = 82.
    auto& dot = ui::AddRect(row.GetNode(), "Dot", {0, 1}, {kSideMargin + kDot / 2, -kTopMargin - kCaptionHeight / 2}, {kDot, kDot});
    auto& category = ui::theme::AddPlate(dot.GetNode(), kit.pictures, colors::White, kDot / 2);
    category.SetRaycastTarget(engine::RaycastTarget::No);
    auto& caption = ui::AddRect(row.GetNode(), "Caption", {0, 1}, {kSideMargin + kDot + 14, -kTopMargin - kCaptionHeight / 2},
                                {760, kCaptionHeight});
    caption.SetPivot({0, 0.5f});
    auto& description = ui::AddText(caption.GetNode(), kit, "", ui::theme::type::Heading * 0.9f, colors::Ink);
    description.SetAlignment(engine::Alignment::Left);

    auto& viewport = row.GetNode().AddChild("Tiles").Add<engine::RectTransform>();
    viewport.SetAnchors({0, 1}, {1, 1});
    viewport.SetPivot({0.5f, 1});
    // The band runs from y = -72 down to -292, the row's lower edge. It has a margin on the left
    // but none on the right, so tiles run up to the row's right edge.
    viewport.SetOffsets({kSideMargin, -kTopMargin - kCaptionHeight - kTileBand}, {0, -kTopMargin - kCaptionHeight});
    AddHitArea(viewport.GetNode());
    auto& content = viewport.GetNode().AddChild("Content").Add<engine::RectTransform>();
    auto& list = viewport.GetNode().Add<ui::NestedRecyclingList>(viewport, content, ui::DirectionType::Horizontal);
    list.SelfInitialize = false;
    list.m_spacing = int(kTileSpacing);

    return row.GetNode().Add<MainMenuScreenRow>(container.Resolve<MenuConfig>({}, asker),
                                                container.Resolve<IMainMenuContentFactory>({}, asker), description,
                                                category, list);
}

navigation::ScreenTemplate MainMenuScreenTemplate()
{
    return navigation::MakeScreenTemplate<MainMenuScreen>("MainMenuScreen", navigation::Poolable::No, BuildMainMenuScreen);
}

} // namespace mibble::menu
