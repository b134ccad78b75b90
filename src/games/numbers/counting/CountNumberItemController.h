// Scatters the things to count over the board under the table, one after another with a pop, and finds which one
// a touch meant. Where items overlap, the one drawn on top, or nearest the touch, takes it.
#pragma once
#include "engine/ports/Clock.h"
#include "engine/tween/TweenRunner.h"
#include "games/numbers/counting/CountNumberItem.h"
#include "games/numbers/counting/CountingFrame.h"
#include "minigame/model/HeldTweens.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseManager.h"

#include <functional>
#include <optional>
#include <vector>

namespace mibble::games::numbers {

class CountNumberItemController final : public engine::Component {
public:
    static constexpr double AppearTime = 0.1;
    static constexpr double AppearGap = 0.15;
    static constexpr float ZPos = -0.1f;

    // Makes one item node under the given parent, at scale 1, without its picture.
    using ItemTemplate = std::function<CountNumberItem&(engine::Node& parent)>;
    struct Parts {
        CountingFrame frame;
        ItemTemplate item;
        // The items' size in world units, also the spacing they keep where the board allows.
        float itemSize = 1.15f;
    };
    CountNumberItemController(services::audio::IAudioService& audioService, services::pause::IPauseManager& pauseManager,
        engine::TweenRunner& tweens, engine::IRandom& random, Parts parts);

    // Starts scattering; each item counts once it has popped up. The appear sound is released after the last.
    void CreateItems(int count, engine::SpriteRef sprite, services::audio::SourceHandle appearAudio);
    // The tappable item a world point falls on, or none.
    CountNumberItem* Pick(glm::vec2 world) const;
    // In creation order.
    const std::vector<engine::Weak<CountNumberItem>>& Items() const { return _items; }
    [[nodiscard]] engine::Subscription OnCount(std::function<void(CountNumberItem&)> listener) { return _onCount.Add(std::move(listener)); }
    void SetPause(bool isPaused) { _held.SetPause(isPaused); }

protected:
    void LateUpdate(double) override;
    // A pop sound still held when the part goes early is given back all the same.
    void OnDestroy() override { ReleaseAppearAudio(); }

private:
    void ReleaseAppearAudio()
    {
        if (auto held = std::exchange(_appearAudio, std::nullopt))
            _audioService.ReleaseSource(*held);
    }
    engine::Task<> Create(int count, engine::SpriteRef sprite, services::audio::SourceHandle appearAudio);
    // Places on the board scattered by fractions of its size, so that a new screen shape keeps the scatter.
    std::vector<glm::vec2> Scatter(int count);
    struct Board {
        float halfWidth, middle, halfHeight;
    };
    // Where item centres may lie, in the controller's units.
    Board Area() const;
    void Place();

    services::audio::IAudioService& _audioService;
    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    engine::IRandom& _random;
    Parts _parts;
    std::vector<engine::Weak<CountNumberItem>> _items;
    std::vector<glm::vec2> _places;
    std::vector<engine::Subscription> _counts;
    engine::Callbacks<CountNumberItem&> _onCount;
    minigame::HeldTweens _held;
    std::optional<services::audio::SourceHandle> _appearAudio;
    engine::Size _placedFor{};
};

} // namespace mibble::games::numbers
