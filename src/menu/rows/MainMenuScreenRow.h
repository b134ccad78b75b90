// A menu row: a coloured dot and a caption over a horizontal recycling list of one topic's tiles. The row is the
// list's data source: it asks its topic's loader for each tile it binds and reports downloads and presses.
#pragma once
#include "content/Game.h"
#include "engine/scene/Component.h"
#include "menu/items/MainMenuButtonItem.h"
#include "ui/recycling/IRecyclingListDataSource.h"
#include "utils/events/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {
class Label;
class Picture;
} // namespace mibble::engine
namespace mibble::ui {
class NestedRecyclingList;
}

namespace mibble::menu {

class IContentLoader;
class IMainMenuContentFactory;
class MenuContentButton;
struct MenuConfig;

class MainMenuScreenRow : public engine::Component, public ui::IRecyclingListDataSource {
public:
    using ItemEvent = utils::Event<std::shared_ptr<MainMenuButtonItem>>;

    MainMenuScreenRow(const MenuConfig& menuConfig, IMainMenuContentFactory& contentFactory, engine::Label& description,
                      engine::Picture& categoryImage, ui::NestedRecyclingList& scrollRect);
    ~MainMenuScreenRow() override;

    // Throws when the topic has no loader, no tile template or no category colour.
    void Init(content::Game game, int buttonCount, const std::string& description, int rowNumber);
    int RowNumber() const { return _rowNumber; }

    int GetItemCount() override { return _buttonsCounts; }
    void InitCell(ui::ICell& cell, int index) override;
    void SetCell(ui::ICell& cell, int index) override;

    ItemEvent& OnLoadContentButton() { return _onLoadContentButton; }
    ItemEvent& OnContentButtonClickEvent() { return _onContentButtonClick; }

protected:
    void OnDisable() override;

private:
    static engine::Task<> Bind(MainMenuScreenRow* row, MenuContentButton* button, int index, unsigned binding);
    void SetCategoryColor(content::Game game);

    const MenuConfig& _menuConfig;
    IMainMenuContentFactory& _contentFactory;
    engine::Label& _description;
    engine::Picture& _categoryImage;
    ui::NestedRecyclingList& _scrollRect;
    int _buttonsCounts = 0;
    int _rowNumber = 0;
    std::unique_ptr<IContentLoader> _loader;
    std::vector<MenuContentButton*> _contentButtons;
    std::vector<engine::Subscription> _clicks;
    // The latest binding of each cell: a load that ends after the cell was bound again is dropped.
    std::map<MenuContentButton*, unsigned> _bindings;
    unsigned _nextBinding = 0;
    utils::InvokableEvent<std::shared_ptr<MainMenuButtonItem>> _onLoadContentButton;
    utils::InvokableEvent<std::shared_ptr<MainMenuButtonItem>> _onContentButtonClick;
};

} // namespace mibble::menu
