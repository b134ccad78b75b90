#include "play/Menu.h"

#include "content/order/IGameContentOrderProvider.h"
#include "engine/app/Engine.h"
#include "engine/json/Record.h"
#include "engine/scene/Scene.h"
#include "menu/rows/MenuContentButton.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace mibble::drive {

namespace {

struct Tile {
    const menu::MenuContentButton* button;
    engine::PixelRect rect;
};

// The menu's tiles that show a level and are on screen, with the rectangle of their picture.
std::vector<Tile> VisibleTiles(Finger& finger)
{
    std::vector<Tile> tiles;
    for (auto& item : finger.Visible()) {
        auto* button = item.node ? item.node->GetInParent<menu::MenuContentButton>() : nullptr;
        if (!button || !button->Item() || button->Item()->Level.empty())
            continue;
        auto known = std::find_if(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.button == button; });
        if (known == tiles.end())
            tiles.push_back({button, item.rect});
        else if (item.rect.width * item.rect.height > known->rect.width * known->rect.height)
            known->rect = item.rect;
    }
    return tiles;
}

void Swipe(Finger& finger, glm::vec2 from, glm::vec2 to)
{
    std::vector<glm::vec2> path;
    for (int i = 0; i <= 24; ++i)
        path.push_back(from + (to - from) * (float(i) / 24.0f));
    // Hold still at the end, so the list stops where the finger lifts.
    for (int i = 0; i < 6; ++i)
        path.push_back(to);
    finger.Drag(path);
    finger.Wait(0.8);
}

// The recommended row comes first and shows levels of every topic.
bool InRecommendedRow(const menu::MenuContentButton& button)
{
    for (const engine::Node* n = &button.GetNode(); n; n = n->Parent())
        if (n->Name() == "Row0")
            return true;
    return false;
}

// Most of the tile shows: a finger can press its middle. The last row's shadow may end below the screen.
bool Inside(const engine::PixelRect& r, engine::Size screen)
{
    auto shown = [](int from, int length, int limit) { return std::min(from + length, limit) - std::max(from, 0); };
    return shown(r.x, r.width, screen.width) >= r.width * 0.9f && shown(r.y, r.height, screen.height) >= r.height * 0.8f;
}

// The last row may rest partly below the screen's edge at the end of the list: a finger taps what shows of it.
std::optional<glm::vec2> Reachable(const engine::PixelRect& r, engine::Size screen)
{
    if (r.x < 0 || r.x + r.width > screen.width)
        return std::nullopt;
    int top = std::max(r.y, 0), bottom = std::min(r.y + r.height, screen.height);
    if (bottom - top < r.height * 2 / 3)
        return std::nullopt;
    return glm::vec2{r.x + r.width / 2.0f, (top + bottom) / 2.0f};
}

bool MenuTakesTaps(Finger& finger)
{
    auto& scenes = finger.Engine().Scenes();
    auto loaded = scenes.Loaded();
    if (loaded.empty() || loaded.back()->Name() != "Main" || finger.Find("MiniGamesTransitionScreen"))
        return false;
    return !VisibleTiles(finger).empty();
}

void WaitForMenu(Finger& finger)
{
    for (double waited = 0; !MenuTakesTaps(finger); waited += 0.1) {
        if (waited > 60)
            throw std::runtime_error("open: the menu does not take taps");
        finger.Wait(0.1);
    }
    // The rows fill in over the frames after the first tiles show.
    finger.Wait(2.0);
}

// The recommended row stands at the top of the menu as it opens; its tiles count from 1, left to right.
void OpenRecommended(Finger& finger, const std::string& place)
{
    WaitForMenu(finger);
    std::vector<Tile> row;
    for (auto& tile : VisibleTiles(finger))
        if (InRecommendedRow(*tile.button) && Inside(tile.rect, finger.Screen()))
            row.push_back(tile);
    std::ranges::sort(row, {}, [](const Tile& tile) { return tile.rect.x; });
    std::size_t index = 0;
    try {
        index = std::stoul(place);
    } catch (const std::exception&) {
        throw std::invalid_argument("open Recommended takes the place of a tile in its row, from 1");
    }
    if (index < 1 || index > row.size())
        throw std::runtime_error("the recommended row shows " + std::to_string(row.size()) + " tiles, not " + place);
    const auto& tile = row[index - 1];
    finger.Tap(tile.rect.x + tile.rect.width / 2.0f, tile.rect.y + tile.rect.height / 2.0f);
}

} // namespace

void OpenLevel(Finger& finger, content::IGameContentOrderProvider& order, content::Game game, const std::string& level)
{
    if (game == content::Game::Recommended) {
        OpenRecommended(finger, level);
        return;
    }
    auto levels = order.GetLevelsId(game);
    auto wanted = std::find(levels.begin(), levels.end(), level);
    if (wanted == levels.end())
        throw std::runtime_error("'" + level + "' is not a level of " + std::string(engine::json::EnumName(game)));
    const long target = wanted - levels.begin();
    engine::Size screen = finger.Screen();
    const glm::vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
    // Rows further down come into view as the finger pushes the list up; at either end, turn round.
    float direction = 1;
    int turns = 0;
    WaitForMenu(finger);
    int stuck = 0;
    float rowYBefore = -1;
    for (int attempt = 0; attempt < 80 && turns < 3; ++attempt) {
        auto tiles = VisibleTiles(finger);
        std::vector<Tile> row;
        for (auto& tile : tiles)
            if (tile.button->Item()->Game == game && !InRecommendedRow(*tile.button))
                row.push_back(tile);
        for (auto& tile : row)
            if (auto at = Reachable(tile.rect, screen); at && tile.button->Item()->Level == level) {
                finger.Tap(at->x, at->y);
                return;
            }
        if (row.empty()) {
            float step = screen.height * 0.35f * direction;
            auto before = tiles.empty() ? 0 : tiles.front().rect.y;
            Swipe(finger, middle + glm::vec2{0, step / 2}, middle - glm::vec2{0, step / 2});
            auto after = VisibleTiles(finger);
            stuck = after.empty() || after.front().rect.y == before ? stuck + 1 : 0;
            if (stuck == 2) {
                direction = -direction;
                ++turns;
                stuck = 0;
            }
            continue;
        }
        const auto& first = row.front();
        float y = first.rect.y + first.rect.height / 2.0f;
        bool nearEdge = y < screen.height * 0.15f || y > screen.height * 0.85f;
        if (nearEdge && y != rowYBefore) {
            rowYBefore = y;
            float shift = screen.height * 0.5f - y;
            Swipe(finger, {screen.width * 0.1f, middle.y - shift / 2}, {screen.width * 0.1f, middle.y + shift / 2});
            continue;
        }
        // The list stops with the last row near the edge: the finger swipes along what shows of it.
        if (nearEdge)
            y = (std::max(first.rect.y, 0) + std::min(first.rect.y + first.rect.height, screen.height)) / 2.0f;
        long lowest = levels.size(), highest = -1;
        for (auto& tile : row) {
            long index = std::find(levels.begin(), levels.end(), tile.button->Item()->Level) - levels.begin();
            lowest = std::min(lowest, index);
            highest = std::max(highest, index);
        }
        float span = screen.width * 0.3f;
        if (target >= highest)
            Swipe(finger, {middle.x + span / 2, y}, {middle.x - span / 2, y});
        else
            Swipe(finger, {middle.x - span / 2, y}, {middle.x + span / 2, y});
    }
    throw std::runtime_error("the tile of " + level + " could not be reached");
}

void ReturnHome(Finger& finger)
{
    // One loop for wherever the finger starts: in a stage, on the pause screen, or at a menu still behind the veil of
    // a scene change. The home button is off while a stage fades out, and the pause screen's menu button until the
    // screen has settled: a finger tries again a moment later.
    double sinceTap = 1;
    for (double waited = 0; !MenuTakesTaps(finger); waited += 0.1) {
        if (waited > 60)
            throw std::runtime_error("home: the menu does not take taps");
        if (sinceTap >= 1) {
            const auto* button = finger.Find("MenuButton");
            if (!button)
                button = finger.Find("HomeButton");
            if (button) {
                finger.Tap(*button);
                sinceTap = 0;
            }
        }
        finger.Wait(0.1);
        sinceTap += 0.1;
    }
}

} // namespace mibble::drive
