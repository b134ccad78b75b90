/*
 * Builds the menu's configuration and answers later picture lookups from it. LoadMenuConfig reads
 * the colours from JSON, adds the fixed caption colours, then scans the resource folders into a
 * map from level name to picture path. That map goes into SpriteDictionary, which loads a picture
 * only when Find asks for it, while the recommended row's pictures are loaded at once.
 */
#include "menu/config/MenuConfig.h"

#include "engine/assets/Pictures.h"
#include "engine/json/Json.h"
#include "engine/ports/Files.h"
#include "ui/theme/Theme.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace mibble::menu {
namespace {

using content::Game;
namespace colors = ui::theme::colors;

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF, which a plain char may hold.
std::string Lower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A missing key or a value that is not a string throws; LoadMenuConfig catches that and adds the
// file's name.
engine::Color ReadColor(const engine::json::Value& json, const char* key)
{
    return engine::Color::Parse(json.at(key).get<std::string>());
}

// Each level folder under `folder` whose picture `file` exists gives the picture under the folder's name.
void AddPictures(engine::IFileSystem& files, const std::filesystem::path& root, const std::string& folder,
                 const std::string& file, std::map<std::string, std::string>& paths)
{
    for (auto& level : files.List(root / folder)) {
        // Kept without the extension, as the picture loader is given it: folder
        // "Resources/Colors", level "red" and file "Icon1" give "Resources/Colors/red/Icon1",
        // while the check below looks for that path plus ".png".
        std::string path = folder + "/" + level.filename().string() + "/" + file;
        if (files.Exists(root / (path + ".png")))
            paths.emplace(level.filename().string(), path);
    }
}

} // namespace

engine::Task<engine::SpriteRef> SpriteDictionary::Find(std::string name, NameMatch match, glm::vec2 fit) const
{
    // A default-constructed dictionary has no picture loader, so it finds nothing.
    if (!_pictures)
        co_return nullptr;
    // The exact name is tried first, so it wins over one that differs only in case. The fallback
    // scans the whole map and takes the first match in key order: "kitchen" finds "Kitchen" when
    // there is no "kitchen".
    auto found = _paths.find(name);
    if (found == _paths.end() && match == NameMatch::IgnoreCase)
        found = std::ranges::find_if(_paths, [&](auto& entry) { return Lower(entry.first) == Lower(name); });
    if (found == _paths.end())
        co_return nullptr;
    // One path goes in, so the front of the returned list is its picture.
    co_return (co_await _pictures->LoadAhead({found->second}, 100, {0.5f, 0.5f}, fit)).front();
}

// The returned configuration points to `pictures`, which must outlive it and its copies.
MenuConfig LoadMenuConfig(engine::IFileSystem& files, engine::Pictures& pictures)
{
    const std::filesystem::path& root = pictures.Root();
    MenuConfig config;
    // Reading, parsing and field access share one handler, so each of their standard exceptions
    // leaves as a runtime_error that names the file.
    try {
        auto bytes = files.Read(root / "config/menu.json");
        auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        for (auto& entry : json.at("MenuButtonsColorData")) {
            MenuButtonsColorData data{Game(entry.at("Type").get<int>()), {}};
            for (auto& pack : entry.at("ButtonsColorItems"))
                data.ButtonsColorItems.push_back(
                    {ReadColor(pack, "BackGroundColor"), ReadColor(pack, "TreeColor"), ReadColor(pack, "CloudColor")});
            config.MenuButtonsColorData.push_back(std::move(data));
        }
        for (auto& entry : json.at("ColorDictionary"))
            config.ColorDictionary.push_back({entry.at("Level").get<std::string>(), ReadColor(entry, "Color")});
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("config/menu.json: ") + error.what());
    }

    // The dot before each row's caption.
    config.CategoryColors = {
        {Game::Recommended, colors::Sun},         {Game::AnimalMiniGame, colors::Leaf},
        {Game::LetterMiniGame, colors::Coral},    {Game::NumberMiniGame, colors::Plum},
        {Game::FigureMiniGame, colors::Teal},     {Game::ColorMiniGame, colors::Sun},
        {Game::FruitsAndVegetablesMiniGame, colors::Leaf}, {Game::HouseMiniGame, colors::Coral},
        {Game::ProfessionsMiniGame, colors::Plum},
    };

    // Keys are level names, and emplace keeps the first path stored for a name, so the order of
    // the scans sets the priority: a level with an icon in both DefaultAssets and LevelAssets
    // shows the one from DefaultAssets.
    std::map<std::string, std::string> paths;
    AddPictures(files, root, "Resources/DefaultAssets", "icon", paths);
    AddPictures(files, root, "Resources/LevelAssets", "icon", paths);
    AddPictures(files, root, "Resources/Colors", "Icon1", paths);
    // Figures are single files, not level folders: "circle.png" is stored as "circle" with the
    // path "art/figures/circle".
    for (auto& figure : files.List(root / "art/figures"))
        if (figure.extension() == ".png")
            paths.emplace(figure.stem().string(), "art/figures/" + figure.stem().string());
    config.SpriteDictionary = SpriteDictionary(pictures, std::move(paths));
    config.RecommendedSprites = {pictures.Load("art/ui/star"), pictures.Load("art/ui/play-balloon"), pictures.Load("art/ui/play-rainbow"),
                                 pictures.Load("art/ui/play-sun")};
    return config;
}

} // namespace mibble::menu
