// The tile buttons of the menu: one class per topic over a common base that binds a tile's view-model, answers a
// press with a punch and reports it. Five topics show a download's progress on the tile until it completes.
#pragma once
#include "engine/di/SignalBus.h"
#include "ui/components/AnimateButton.h"
#include "menu/items/MainMenuButtonItem.h"
#include "ui/recycling/IRecyclingListDataSource.h"
#include "utils/events/Event.h"

#include <memory>
#include <string>

namespace mibble::engine {
class Label;
class Picture;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::menu {

// Sits beside the tile's engine::Button, which it listens to.
class MenuContentButton : public ui::components::AnimateButton, public ui::ICell {
public:
    // The parts a tile template made; any may be absent.
    struct Parts {
        engine::Picture* image = nullptr;
        engine::Picture* backImage = nullptr;
        engine::Picture* backBottom = nullptr;
        engine::Picture* treeImage = nullptr;
        engine::Picture* backLoadingImage = nullptr;
        engine::Label* text = nullptr;
        engine::Label* textOnLoadingCloud = nullptr;
        engine::Label* loadingPercent = nullptr;
        engine::Picture* loadingBar = nullptr;
    };
    MenuContentButton(engine::TweenRunner& tweens, Parts parts) : AnimateButton(tweens, kPunch), _parts(parts) {}

    virtual void Init(std::shared_ptr<MainMenuButtonItem> item, int poolSize);
    // Shows an empty tile that cannot be pressed, while its next item is on its way.
    virtual void Clear();
    const std::shared_ptr<MainMenuButtonItem>& Item() const { return item; }
    utils::Event<std::shared_ptr<MainMenuButtonItem>>& OnContentButtonClickEvent() { return _clicked; }
    static std::string RemoveUnderscore(const std::string& text);

protected:
    static constexpr glm::vec2 kPunch{0.12f, 0.12f};
    // The press: drawn over its neighbours, punched, then reported.
    void Animate() override;
    // The picture, captions and colours of the topic, from the bound item.
    virtual void Dress() {}

    Parts _parts;
    std::shared_ptr<MainMenuButtonItem> item;
    int _poolSize = 0;

private:
    static engine::Task<> Press(MenuContentButton* button, std::shared_ptr<MainMenuButtonItem> item);
    utils::InvokableEvent<std::shared_ptr<MainMenuButtonItem>> _clicked;
};

class LetterContentButton : public MenuContentButton {
    using MenuContentButton::MenuContentButton;
};
class FigureContentButton : public MenuContentButton {
    using MenuContentButton::MenuContentButton;
};
class NumberMenuContentButton : public MenuContentButton {
    using MenuContentButton::MenuContentButton;

protected:
    void Dress() override;
};
class RecommendedMenuContentButton : public MenuContentButton {
    using MenuContentButton::MenuContentButton;
};

// A tile whose content may still be on its way: it shows "Loading N%" and a bar, and cannot be pressed, until the
// download reports completion.
class LoadingContentButton : public MenuContentButton {
public:
    using MenuContentButton::MenuContentButton;
    void Init(std::shared_ptr<MainMenuButtonItem> item, int poolSize) override;
    void Clear() override;
    void UpdateLoadingStatus();
    void ResetLoadingStatus();
    void SetLoadingState(bool state);
    static int Percent(float progress);

protected:
    enum class Tree { Tinted, None };
    // A word's tile: its name in capitals, and its topic's colours.
    void DressWord(Tree tree);

private:
    engine::Subscription _updating;
};

class AnimalMenuContentButton : public LoadingContentButton {
    using LoadingContentButton::LoadingContentButton;

protected:
    void Dress() override;
};
class FruitsAndVegetablesContentButton : public LoadingContentButton {
    using LoadingContentButton::LoadingContentButton;

protected:
    void Dress() override;
};
class ColorContentButton : public LoadingContentButton {
    using LoadingContentButton::LoadingContentButton;

protected:
    void Dress() override;
};
class HouseContentButton : public LoadingContentButton {
    using LoadingContentButton::LoadingContentButton;

protected:
    void Dress() override;
};
class ProfessionsContentButton : public LoadingContentButton {
    using LoadingContentButton::LoadingContentButton;

protected:
    void Dress() override;
};

} // namespace mibble::menu
