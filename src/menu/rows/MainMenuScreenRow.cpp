/*
 * Fills one menu row and feeds its recycling list. Init prepares the caption, colour, count and
 * loader, then hands the row to the list, which calls back through InitCell and SetCell. Each
 * SetCell starts a Bind task that loads the item and puts it on the tile, and a number per binding
 * keeps a late load from overwriting a newer one. Presses and needed downloads leave through the
 * row's two events.
 */
#include "menu/rows/MainMenuScreenRow.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "menu/config/MenuConfig.h"
#include "menu/loaders/IContentLoader.h"
#include "menu/rows/MenuContentButton.h"
#include "ui/recycling/NestedRecyclingList.h"

#include <algorithm>
#include <stdexcept>

namespace mibble::menu {

MainMenuScreenRow::MainMenuScreenRow(const MenuConfig& menuConfig, IMainMenuContentFactory& contentFactory,
                                     engine::Label& description, engine::Picture& categoryImage,
                                     ui::NestedRecyclingList& scrollRect)
    : _menuConfig(menuConfig), _contentFactory(contentFactory), _description(description), _categoryImage(categoryImage),
      _scrollRect(scrollRect)
{
}

// Defined here because the unique_ptr member needs the full IContentLoader type to delete it, and
// the header only declares that type.
MainMenuScreenRow::~MainMenuScreenRow() = default;

void MainMenuScreenRow::SetCategoryColor(content::Game game)
{
    auto found = std::ranges::find_if(_menuConfig.CategoryColors, [&](auto& category) { return category.Game == game; });
    if (found == _menuConfig.CategoryColors.end())
        throw std::invalid_argument(fmt::format("no category colour for {}", engine::json::EnumName(game)));
    _categoryImage.SetColor(found->Color);
}

void MainMenuScreenRow::Init(content::Game game, int buttonCount, const std::string& description, int rowNumber)
{
    _rowNumber = rowNumber;
    SetCategoryColor(game);
    _description.SetText(description);
    // A negative count becomes 0, so the list is never told of fewer than no tiles.
    _buttonsCounts = std::max(0, buttonCount);
    // The new loader stays in a local until its template is known, so a missing template throws
    // while the old loader and tiles are still in place.
    auto loader = _contentFactory.CreateItemLoader(game);
    const ui::CellTemplate* buttonTemplate = loader->GetButtonTemplate();
    if (!buttonTemplate)
        throw std::invalid_argument(fmt::format("no tile template for {}", engine::json::EnumName(game)));
    // A row set up again drops the old tiles with the old loader.
    _contentButtons.clear();
    _clicks.clear();
    // The counter behind the bindings is not reset. A load left from the earlier setup therefore
    // finds either no number, read as 0, or a higher one, and is dropped.
    _bindings.clear();
    _loader = std::move(loader);
    _scrollRect.PrototypeCell = *buttonTemplate;
    // Comes last, since the list takes its count and cells from this row and needs the count,
    // loader and prototype set.
    _scrollRect.Initialize(*this);
}

void MainMenuScreenRow::InitCell(ui::ICell& cell, int index)
{
    auto& button = dynamic_cast<MenuContentButton&>(cell);
    _contentButtons.push_back(&button);
    // Subscribing here and not in SetCell gives a recycled tile one listener however often it is
    // bound again.
    _clicks.push_back(button.OnContentButtonClickEvent().AddListener(
        [this](const std::shared_ptr<MainMenuButtonItem>& item) { _onContentButtonClick.Invoke(item); }));
    SetCell(cell, index);
}

void MainMenuScreenRow::SetCell(ui::ICell& cell, int index)
{
    auto& button = dynamic_cast<MenuContentButton&>(cell);
    unsigned binding = ++_nextBinding;
    _bindings[&button] = binding;
    Tasks().Start(Bind(this, &button, index, binding));
}

engine::Task<> MainMenuScreenRow::Bind(MainMenuScreenRow* row, MenuContentButton* button, int index, unsigned binding)
{
    std::shared_ptr<MainMenuButtonItem> item;
    try {
        auto loading = row->_loader->LoadItem(index);
        // Until its own item is in, the tile shows nothing of the one it showed before, and cannot start it.
        if (!loading.Done())
            button->Clear();
        item = co_await loading;
    } catch (const std::exception& error) {
        engine::Log::Error("menu: tile {} of row {} left out: {}", index, row->_rowNumber, error.what());
        if (row->_bindings[button] == binding)
            button->GetNode().SetActive(false);
        co_return;
    }
    // If a tile is bound to index 2 as number 7 and then to index 9 as number 12, the load for
    // index 2 finds 12 here and leaves the tile alone.
    if (row->_bindings[button] != binding)
        co_return;
    // The tile is bound before the event goes out, so a loading tile already listens to its item
    // when the download is announced.
    button->Init(item, row->_scrollRect.PoolSize());
    if (item->WaitForAssetLoading)
        row->_onLoadContentButton.Invoke(item);
}

void MainMenuScreenRow::OnDisable() { _clicks.clear(); }

} // namespace mibble::menu
