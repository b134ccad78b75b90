/*
 * Binds an item to a recycled tile, dresses it, and reports a press once the punch animation has
 * ended. Init stores the item before calling Dress, so the topics' overrides may rely on it being
 * set. LoadingContentButton adds a subscription to the item's updates: while content is on its way
 * the tile shows its cloud and is inactive, and the update that reaches completion turns it back
 * into a normal tile. Clear takes the item away until the next Init.
 */
#include "menu/rows/MenuContentButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mibble::menu {
namespace {

std::string Upper(std::string text)
{
    // Works byte by byte. The unsigned char parameter matters, because std::toupper is undefined
    // for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// An empty sprite is skipped, so the picture already shown stays. Init and Clear set the sprite
// directly and can therefore empty it.
void Show(engine::Picture* picture, const engine::SpriteRef& sprite)
{
    if (picture && sprite)
        picture->SetSprite(sprite);
}

void Tint(engine::Picture* picture, const engine::Color& color)
{
    if (picture)
        picture->SetColor(color);
}

void Caption(engine::Label* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

std::string MenuContentButton::RemoveUnderscore(const std::string& text)
{
    // Cuts at the first underscore and drops the rest: "polar_bear_2" gives "polar", and a text
    // without one comes back whole.
    auto at = text.find('_');
    return at == std::string::npos ? text : text.substr(0, at);
}

void MenuContentButton::Init(std::shared_ptr<MainMenuButtonItem> bound, int poolSize)
{
    item = std::move(bound);
    _poolSize = poolSize;
    if (auto* rect = GetNode().Get<engine::RectTransform>())
        rect->SetPivot({0.5f, 0.5f});
    GetNode().SetLocalScale(1);
    if (_parts.image) {
        _parts.image->SetSprite(item->Sprite);
        _parts.image->SetEnabled(true);
    }
    Dress();
    SetActiveButton(true);
}

void MenuContentButton::Clear()
{
    item = nullptr;
    // Hidden, not blank: a picture with none drawn is a pale box over the tile's plate.
    if (_parts.image) {
        _parts.image->SetSprite(nullptr);
        _parts.image->SetEnabled(false);
    }
    Caption(_parts.text, "");
    Caption(_parts.textOnLoadingCloud, "");
    SetActiveButton(false);
}

void MenuContentButton::Animate()
{
    // A press during the punch, or on a cleared tile, is ignored, so one punch reports one click.
    if (IsAnimating() || !item)
        return;
    // After every pooled cell, so the punched tile is drawn over its neighbours.
    GetNode().SetSiblingIndex(std::size_t(_poolSize));
    Tasks().Start(Press(this, item));
}

// The task holds its own pointer to the item. If the tile is bound again during the punch, the
// item that was pressed is still the one reported.
engine::Task<> MenuContentButton::Press(MenuContentButton* button, std::shared_ptr<MainMenuButtonItem> item)
{
    co_await button->AsyncAnimate();
    button->_clicked.Invoke(item);
}

void NumberMenuContentButton::Dress()
{
    if (!item->ButtonColors)
        return;
    Tint(_parts.backImage, item->ButtonColors->BackGroundColor);
    Tint(_parts.backBottom, item->ButtonColors->CloudColor);
}

// For example, 0.125 gives 12.5 and so 12, while 0.375 gives 37.5 and so 38.
int LoadingContentButton::Percent(float progress)
{
    // Ties go to the even integer, as the default rounding does.
    return int(std::nearbyint(progress * 100.0f));
}

void LoadingContentButton::Init(std::shared_ptr<MainMenuButtonItem> bound, int poolSize)
{
    // Dropped first, so that updates of the previous item cannot reach the tile while it takes the
    // new one.
    _updating = {};
    MenuContentButton::Init(std::move(bound), poolSize);
    ResetLoadingStatus();
    SetLoadingState(false);
    // The base call has moved bound away; item here is the member it filled. The base also made
    // the tile active, which the loading state has to reverse.
    if (item->WaitForAssetLoading) {
        _updating = item->UpdateRequest().AddListener([this] { UpdateLoadingStatus(); });
        SetLoadingState(true);
    }
}

void LoadingContentButton::Clear()
{
    // Must precede the base call, which sets item to null: UpdateLoadingStatus reads item without
    // a check.
    _updating = {};
    MenuContentButton::Clear();
    if (_parts.backLoadingImage)
        _parts.backLoadingImage->GetNode().SetActive(false);
}

void LoadingContentButton::ResetLoadingStatus()
{
    Caption(_parts.loadingPercent, "Loading 0%");
    if (_parts.loadingBar)
        _parts.loadingBar->SetFillAmount(item->LoadingProgress);
}

// The cloud and the back plate are shown in turn, never together, and the tile can be pressed only
// without the cloud.
void LoadingContentButton::SetLoadingState(bool state)
{
    if (_parts.backLoadingImage)
        _parts.backLoadingImage->GetNode().SetActive(state);
    if (_parts.backImage)
        _parts.backImage->GetNode().SetActive(!state);
    SetActiveButton(!state);
}

void LoadingContentButton::UpdateLoadingStatus()
{
    // Completion is judged by the raw progress, not the rounded text: 0.996 shows "Loading 100%"
    // and the tile still waits. The sprite is read again because Init took it before the download
    // had ended.
    if (item->LoadingProgress >= 1) {
        Show(_parts.image, item->Sprite);
        SetLoadingState(false);
        _updating = {};
        return;
    }
    Caption(_parts.loadingPercent, "Loading " + std::to_string(Percent(item->LoadingProgress)) + "%");
    if (_parts.loadingBar)
        _parts.loadingBar->SetFillAmount(item->LoadingProgress);
}

// A level "cat_2" is captioned "CAT", on the tile and on the cloud alike. Without colours in the
// item, the tints are left as they are.
void LoadingContentButton::DressWord(Tree tree)
{
    std::string name = RemoveUnderscore(Upper(item->Level));
    Caption(_parts.text, name);
    Caption(_parts.textOnLoadingCloud, name);
    if (!item->ButtonColors)
        return;
    Tint(_parts.backImage, item->ButtonColors->BackGroundColor);
    if (tree == Tree::Tinted)
        Tint(_parts.treeImage, item->ButtonColors->TreeColor);
    Tint(_parts.backBottom, item->ButtonColors->CloudColor);
}

void AnimalMenuContentButton::Dress() { DressWord(Tree::Tinted); }

void FruitsAndVegetablesContentButton::Dress() { DressWord(Tree::None); }

// This topic's template has no caption under the picture, so the name appears only on the loading
// cloud. The same holds for the two topics below, which show the level's name uncut.
void ColorContentButton::Dress() { Caption(_parts.textOnLoadingCloud, RemoveUnderscore(item->Level)); }

void HouseContentButton::Dress() { Caption(_parts.textOnLoadingCloud, item->Level); }

void ProfessionsContentButton::Dress() { Caption(_parts.textOnLoadingCloud, item->Level); }

} // namespace mibble::menu
