// One vertical carousel of the paired-pictures stage: a card per shape, one in the window; a step rolls the
// window's card out over one edge of the window and the next one in over the other, from below going up and from
// above going down, so the cards never leave their frame.
#pragma once
#include "content/provider/IAssetProvider.h"
#include "engine/tween/TweenRunner.h"
#include "games/figures/pairs/SearchForPairedPicturesItem.h"

#include <functional>
#include <string>
#include <vector>

namespace mibble::engine {
class Pictures;
}

namespace mibble::games::figures {

class FigureItemScroller final : public engine::Component {
public:
    static constexpr double StepTime = 0.25;
    static constexpr double LastStepTime = 0.5;
    // Over its card's plate and pattern.
    static constexpr int ShapeOrder = 5;

    using ItemTemplate = std::function<SearchForPairedPicturesItem&(engine::Node& parent)>;
    struct Parts {
        // The window's edges, where a card turns edge-on, and its centre.
        engine::Node& upperPoint;
        engine::Node& currentPoint;
        engine::Node& lowerPoint;
        ItemTemplate itemPrefab;
    };
    FigureItemScroller(engine::TweenRunner& tweens, engine::Pictures& pictures, Parts parts);

    // A key the pack cannot show (no record, no picture entry, no card) is left out with a log line.
    // Both must outlive the set-up.
    engine::Task<> Setup(content::IAssetProvider* assetProvider, const FigureBackgroundConfig* backgroundConfig,
        std::vector<std::string> order);
    void SetCurrent(const std::string& type);
    void ChangeVisibilityState(bool isVisible);
    // Returns at once while a step runs.
    engine::Task<> Scroll(ItemScrollDirection direction, int count);
    void SetPause(bool isPaused);

    const std::string& Current() const { return _current; }
    std::size_t Count() const { return _items.size(); }
    // The shapes it holds, in order.
    std::vector<std::string> Keys() const;
    bool Scrolling() const { return _currentMotion != nullptr; }

protected:
    void OnDestroy() override;

private:
    static void KillTween(engine::TweenPtr& tween);

    engine::TweenRunner& _tweens;
    engine::Pictures& _pictures;
    engine::Weak<engine::Node> _uppperPoint, _currentPoint, _lowerPoint;
    ItemTemplate _itemPrefab;
    std::vector<engine::Weak<SearchForPairedPicturesItem>> _items;
    engine::TweenPtr _currentMotion;
    std::size_t _currentIndex = 0;
    std::string _current;
    bool _isGoDestroyed = false;
};

} // namespace mibble::games::figures
