// A menu row scrolled by a finger, frame by frame: the cost of a frame, its worst, and the cells and textures the
// row holds, with 30 levels and with 10,000.
#include "engine/UiFixture.h"
#include "menu/MenuFakes.h"
#include "engine/di/Container.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/MainMenuContentFactory.h"
#include "menu/rows/MainMenuScreenRow.h"
#include "menu/rows/MenuContentButton.h"
#include "ui/recycling/NestedRecyclingList.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace mibble;
using namespace mibble::menu;
using namespace mibble::menu::testing;

// The benchmark's argument is the number of levels in the row. The library may call this function
// several times while it settles on an iteration count, and each call builds a new world and
// starts its figures afresh.
void ScrollRow(benchmark::State& state)
{
    engine::testing::UiWorld world;
    engine::TweenRunner tweens;
    FakeAssets assets;
    FakeSaver saver;
    FakeOrder order;
    std::vector<std::string> levels;
    for (int i = 0; i < int(state.range(0)); ++i)
        levels.push_back("level" + std::to_string(i));
    order.levels = {{content::Game::FigureMiniGame, levels}};
    engine::Container container;
    container.BindInstance<IMenuAssets>(assets);
    container.BindInstance<minigame::IMiniGameSaver>(saver);
    container.BindInstance<content::IGameContentOrderProvider>(order);

    // A tile as the menu draws one: a picture, a caption and a press.
    MenuConfig config;
    // Four bytes a pixel, all 255: an opaque white picture, 199,680 bytes in size.
    auto picture = world.display.CreateTexture(engine::Image{240, 208, std::vector<std::uint8_t>(240 * 208 * 4, 255)},
                                               engine::TextureFilter::Linear);
    // Made once, outside the template, and shared by every tile, so building another tile does not
    // create another picture texture.
    auto sprite = engine::MakeSprite(picture, "tile");
    config.ButtonTemplates = {{content::Game::FigureMiniGame,
                               {{240, 208}, [&](engine::Node& tile) -> ui::ICell& {
                                    // The lambda captures by reference, so the sprite, the tweens
                                    // and the world must live as long as tiles can be built. They
                                    // are declared before the config and the factory, and so
                                    // outlive both.
                                    MenuContentButton::Parts parts;
                                    parts.image = &tile.Add<engine::Picture>();
                                    parts.image->SetSprite(sprite);
                                    auto& caption = tile.AddChild("Caption").Add<engine::RectTransform>();
                                    parts.text = &caption.GetNode().Add<engine::Label>(world.face);
                                    tile.Add<engine::Button>();
                                    // The parts are handed over here, so the picture and the label
                                    // must already be on their nodes.
                                    return tile.Add<FigureContentButton>(tweens, parts);
                                }}}};
    config.CategoryColors = {{content::Game::FigureMiniGame, engine::Color::Hex(0x2FBFB0)}};
    MainMenuContentFactory factory(config, container);

    auto& viewport = world.AddRect(world.Root(), "Tiles", {0, 0}, {1236, 228});
    viewport.GetNode().Add<engine::Picture>();
    auto& content = world.AddRect(viewport.GetNode(), "Content", {0, 0}, {1236, 228});
    auto& list = viewport.GetNode().Add<ui::NestedRecyclingList>(viewport, content, ui::DirectionType::Horizontal);
    list.SelfInitialize = false;
    // A tile takes 240 + 26 = 266 units, so the 1236 wide viewport shows between four and six
    // tiles at once, whatever the number of levels.
    list.m_spacing = 26;
    auto& caption = world.AddRect(world.Root(), "Caption", {0, 200}, {600, 50}).GetNode().Add<engine::Label>(world.face);
    auto& dot = world.AddRect(world.Root(), "Dot", {-400, 200}, {24, 24}).GetNode().Add<engine::Picture>();
    auto& row = world.Root().AddChild("Row").Add<MainMenuScreenRow>(config, factory, caption, dot, list);
    world.canvas->Layout();
    row.Init(content::Game::FigureMiniGame, int(levels.size()), "Shapes", 1);
    world.Frame(2);

    // Noted after the row is filled and has run, so that new_textures counts only what scrolling
    // creates.
    int textures = world.display.textures;
    double worst = 0;
    float x = 1200;
    world.Down(x, 360);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        x -= 40;
        // One drag takes 28 iterations: 27 bring the finger from 1200 down to 120, and the next
        // would reach 80, so the finger is lifted there and put down again at 1200. The row is
        // always pushed the same way.
        if (x < 100) {
            world.Up(x, 360);
            x = 1200;
            world.Down(x, 360);
        } else {
            world.Move(x, 360);
        }
        // The library reports an average, which would hide a single slow frame, so the longest one
        // is kept here by the wall clock.
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Ends the press the loop left open, wherever the finger had got to.
    world.Up(x, 360);
    std::vector<MenuContentButton*> tiles;
    // Counted after the scrolling, so the figure is what the row holds once many tiles have passed
    // through the viewport.
    content.GetNode().GetAllInChildren(tiles, true);
    state.counters["cells"] = double(tiles.size());
    state.counters["new_textures"] = double(world.display.textures - textures);
    state.counters["worst_frame_ms"] = worst;
    state.counters["bound"] = double(saver.saved.size());
}

// The two sizes are meant to be read side by side: cost or cells that grow with the number of
// levels show up as a gap between them.
BENCHMARK(ScrollRow)->Arg(30)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
