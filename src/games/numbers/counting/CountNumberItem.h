// One thing to count. It takes taps only once it has fully appeared, and counts once.
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/Callbacks.h"

#include <glm/vec2.hpp>

namespace mibble::games::numbers {

class CountNumberItem final : public engine::Component {
public:
    // `hitRadius` in the item's own units: the touch reaches beyond the picture, for small fingers.
    CountNumberItem(engine::SpriteRenderer& sprite, float hitRadius);

    void SetSprite(engine::SpriteRef sprite);
    void MarkAppeared() { _appeared = true; }
    bool Tappable() const { return _appeared && !_isCounted; }
    bool IsCounted() const { return _isCounted; }
    // Distance from the centre, in world units, when the point is within reach; negative when it is not.
    float Reach(glm::vec2 world) const;
    // Raises OnCount the first time only.
    void CountItem();

    [[nodiscard]] engine::Subscription OnCount(std::function<void(CountNumberItem&)> listener) { return _onCount.Add(std::move(listener)); }

private:
    engine::Weak<engine::SpriteRenderer> _sprite;
    float _hitRadius;
    bool _appeared = false;
    bool _isCounted = false;
    engine::Callbacks<CountNumberItem&> _onCount;
};

} // namespace mibble::games::numbers
