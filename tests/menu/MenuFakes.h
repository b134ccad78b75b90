// What the menu stands on, in memory: content that a test makes present or missing and downloads, a progress store,
// a content order and a flow that records where it was sent.
#pragma once
#include "content/order/IGameContentOrderProvider.h"
#include "menu/flow/IGameFlow.h"
#include "menu/assets/IMenuAssets.h"
#include "minigame/progress/IMiniGameSaver.h"
#include "engine/json/Record.h"
#include "engine/ports/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mibble::menu::testing {

using content::Game;

// A sprite with no texture behind it; the tests tell pictures apart by name.
inline engine::SpriteRef Picture(const std::string& name) { return engine::MakeSprite(nullptr, name); }

// Content kept as sets and lists that a test fills by hand. Queueing a download does not make it
// arrive: the test inserts the record into `present` and calls Progress itself.
class FakeAssets : public IMenuAssets {
public:
    // "type/level/modifier" of the records present.
    static std::string Key(AssetType type, const std::string& level, const std::string& modifier)
    {
        // The type goes in as its number. An empty modifier still leaves the last slash, so a
        // record stored without one is not found when a modifier is asked for.
        return std::to_string(int(type)) + "/" + level + "/" + modifier;
    }
    bool CheckAssetForExist(AssetType type, const std::string& assetKey, const std::string& overrideModifier) override
    {
        return present.contains(Key(type, assetKey, overrideModifier));
    }
    void AddToDownloadQueue(DownloadQueueItem item) override { queued.push_back(std::move(item)); }
    engine::Task<engine::SpriteRef> GetTilePicture(AssetType type, std::string assetKey, std::string overrideModifier) override
    {
        // At 0 the wait is skipped altogether and the task finishes within the call, which tests
        // that run no frames need. At 20 it waits 20 / 60, a third of a second.
        if (framesPerFetch > 0)
            co_await engine::Delay(framesPerFetch / 60.0);
        // Checked after the wait, so a record added or removed during the fetch decides the
        // result.
        if (!present.contains(Key(type, assetKey, overrideModifier)))
            co_return nullptr;
        co_return Picture("record:" + assetKey);
    }
    // Heard under the content key, level "_" topic.
    void SubscribeOnDownloadHandler(const std::string& level, Game game, std::function<void(float)> listener) override
    {
        // A key holds one listener: emplace keeps the one already there, and another is taken only
        // after the first is removed.
        listeners.emplace(ContentKey(level, game), std::move(listener));
    }
    void RemoveDownloadHandlerFrom(const std::string& level, Game game) override { listeners.erase(ContentKey(level, game)); }
    // "dog" in the animal topic becomes "dog_AnimalMiniGame", the form that Progress expects.
    static std::string ContentKey(const std::string& level, Game game) { return level + "_" + std::string(engine::json::EnumName(game)); }
    const std::set<std::string>& GetLoadedAssetsMap() override { return loaded; }
    void Progress(const std::string& key, float progress)
    {
        // Progress for a key nobody listens to is dropped silently, so a misspelt key shows up
        // only as a tile that does not change.
        if (auto found = listeners.find(key); found != listeners.end())
            found->second(progress);
    }

    std::set<std::string> present;
    std::set<std::string> loaded;
    std::vector<DownloadQueueItem> queued;
    std::map<std::string, std::function<void(float)>> listeners;
    int framesPerFetch = 0;
};

// Progress records in a plain list, in the order they were first made. Saving does nothing here,
// so a stage changes through the resets or by writing to `saved`.
class FakeSaver : public minigame::IMiniGameSaver {
public:
    std::vector<minigame::SavedGame>& SavedMiniGame() override { return saved; }
    void Bootstrap() override {}
    void SaveMiniGameProgress(const minigame::SavedGame&) override {}
    // A level without a record reads as 0, the same as one not yet begun; Stage tells the two
    // apart with -1.
    int GetMiniGameProgress(const std::string& level) const override { return std::max(0, Stage(level)); }
    bool HasProgress(const minigame::SavedGame& game) const override
    {
        // Compares addresses, not values: true for an element of `saved` itself, false for a copy
        // of one.
        return std::ranges::any_of(saved, [&](auto& s) { return &s == &game; });
    }
    void InitProgress(const minigame::SavedGame& game) override
    {
        // The first record of a level stays. A second call for it changes nothing, so a stage
        // already reached is kept.
        if (std::ranges::none_of(saved, [&](auto& s) { return s.level == game.level; }))
            saved.push_back(game);
    }
    void ResetAllProgressExcept(const std::optional<std::string>& level) override
    {
        for (auto& s : saved)
            if (s.level != level)
                s.stageIndex = 0;
    }
    void ResetLevelProgress(const std::string& level) override
    {
        for (auto& s : saved)
            if (s.level == level)
                s.stageIndex = 0;
    }
    int Stage(const std::string& level) const
    {
        auto found = std::ranges::find_if(saved, [&](auto& s) { return s.level == level; });
        return found == saved.end() ? -1 : found->stageIndex;
    }
    std::vector<minigame::SavedGame> saved;
};

class FakeOrder : public content::IGameContentOrderProvider {
public:
    const std::vector<content::MiniGameLevelData>& LevelsDataSet() const override { return levels; }
    // Returns a reference into `levels`, or to an empty list for an unknown topic. Replacing
    // `levels` ends the former kind, so tests set it before the menu is built.
    const std::vector<std::string>& GetLevelsId(Game game) const override
    {
        auto found = std::ranges::find_if(levels, [&](auto& entry) { return entry.GameType == game; });
        return found == levels.end() ? _none : found->Levels;
    }
    const std::vector<std::string>& GetLevelContentMap(Game) const override { return _none; }
    const std::vector<content::MiniGameLevelData>& GetLevelsAssetsMap() const override { return levels; }
    void Bootstrap() override {}
    std::vector<content::MiniGameLevelData> levels;

private:
    std::vector<std::string> _none;
};

// Notes the calls and changes nothing else, so a test can go on using the menu after a switch.
class FakeFlow : public IGameFlow {
public:
    void SwitchMiniGame(Game game) override { switches.push_back(game); }
    void SetMenuState() override { ++menus; }
    std::vector<Game> switches;
    int menus = 0;
};

// Draws the given values in turn.
class ListRandom : public engine::IRandom {
public:
    // Wraps round at the end: values 3 and 5 give 3, 5, 3. With no values it gives 0 each time.
    std::uint64_t Next() override { return values.empty() ? 0 : values[next++ % values.size()]; }
    std::vector<std::uint64_t> values;
    std::size_t next = 0;
};

} // namespace mibble::menu::testing
