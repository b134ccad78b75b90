// Finds the backdrop scene of a word-game stage for the topic being played, and the topic's fade colour.
#pragma once
#include "minigame/backgrounds/BackgroundContainer.h"
#include "minigame/model/StageValue.h"

#include <optional>

namespace mibble::minigame {

class IBackgroundAdapter {
public:
    virtual ~IBackgroundAdapter() = default;
    // Opaque black for a topic without a colour.
    virtual engine::Color GetBackgroundColor(content::Game currentGame) const = 0;
    // None for a topic without backgrounds (the colour game, say) or a stage without an entry.
    virtual std::optional<std::string> GetBackground(content::Game currentGame, const StageValue& currentStage) const = 0;
};

class BackgroundAdapter final : public IBackgroundAdapter {
public:
    explicit BackgroundAdapter(BackgroundContainer container)
        : _container(std::move(container))
    {
    }
    engine::Color GetBackgroundColor(content::Game currentGame) const override;
    std::optional<std::string> GetBackground(content::Game currentGame, const StageValue& currentStage) const override;

private:
    BackgroundContainer _container;
};

} // namespace mibble::minigame
