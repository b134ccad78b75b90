// The topic loaders: one set of steps, and per topic which level an index shows, whether items are kept, where the
// picture comes from and whether the content may have to be downloaded first.
#pragma once
#include "menu/assets/IMenuAssets.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/IContentLoader.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mibble::content {
class IGameContentOrderProvider;
}
namespace mibble::minigame {
class IMiniGameSaver;
}

namespace mibble::menu {

struct TopicRules {
    content::Game game;
    // Whether an index past the level list wraps round it.
    bool modulo;
    bool caches;
    bool colorPack;
    // The configuration's picture by level id, before any record's.
    std::optional<NameMatch> configPicture;
    // The record whose presence is checked and whose download is queued when it is missing.
    std::optional<AssetType> presence;
    // The record whose picture the tile shows when the content is present.
    std::optional<AssetType> record;
    std::string modifier;
};

class ContentLoader : public IContentLoader {
public:
    ContentLoader(TopicRules rules, IMenuAssets& assets, minigame::IMiniGameSaver& saver,
                  content::IGameContentOrderProvider& order);

    void SetConfig(const MenuConfig& config) override { _config = &config; }
    engine::Task<std::shared_ptr<MainMenuButtonItem>> LoadItem(int buttonNumber) override;
    const ui::CellTemplate* GetButtonTemplate() const override;

    std::optional<MenuColorPack> GetColorPack(int buttonNumber) const;
    const std::string& GetLevel(int buttonNumber) const;

private:
    TopicRules _rules;
    IMenuAssets& _assets;
    minigame::IMiniGameSaver& _saver;
    std::vector<std::string> _levels;
    const MenuConfig* _config = nullptr;
    std::map<int, std::shared_ptr<MainMenuButtonItem>> _buttonItems;
    // A level shown by many tiles of a wrapping row is queued once.
    std::set<std::string> _queued;
};

#define MIBBLE_TOPIC_LOADER(Name)                                                                                    \
    class Name : public ContentLoader {                                                                                \
    public:                                                                                                            \
        Name(IMenuAssets& assets, minigame::IMiniGameSaver& saver, content::IGameContentOrderProvider& order);         \
    };
MIBBLE_TOPIC_LOADER(AnimalContentLoader)
MIBBLE_TOPIC_LOADER(FruitsAndVegetablesContentLoader)
MIBBLE_TOPIC_LOADER(HouseContentLoader)
MIBBLE_TOPIC_LOADER(ProfessionsContentLoader)
MIBBLE_TOPIC_LOADER(ColorContentLoader)
MIBBLE_TOPIC_LOADER(FigureContentLoader)
MIBBLE_TOPIC_LOADER(LetterContentLoader)
MIBBLE_TOPIC_LOADER(NumbersContentLoader)
#undef MIBBLE_TOPIC_LOADER

} // namespace mibble::menu
