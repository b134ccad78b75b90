// The recommended row's tiles: each binding asks the selector afresh; nothing is kept.
#pragma once
#include "menu/loaders/IContentLoader.h"

namespace mibble::menu {

class IRecommendedGameSelector;

class RecommendedContentLoader : public IContentLoader {
public:
    explicit RecommendedContentLoader(IRecommendedGameSelector& selector) : _selector(selector) {}

    void SetConfig(const MenuConfig& config) override { _config = &config; }
    engine::Task<std::shared_ptr<MainMenuButtonItem>> LoadItem(int buttonNumber) override;
    const ui::CellTemplate* GetButtonTemplate() const override;
    engine::SpriteRef GetRecommendedSprite(int buttonNumber) const;

private:
    IRecommendedGameSelector& _selector;
    const MenuConfig* _config = nullptr;
};

} // namespace mibble::menu
