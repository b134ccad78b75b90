/*
 * Measures how near a touch is to one item and reports the item when it is first counted.
 */
#include "games/numbers/counting/CountNumberItem.h"

#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

namespace mibble::games::numbers {

CountNumberItem::CountNumberItem(engine::SpriteRenderer& sprite, float hitRadius)
    : _sprite(sprite)
    , _hitRadius(hitRadius)
{
}

void CountNumberItem::SetSprite(engine::SpriteRef sprite)
{
    if (auto* renderer = _sprite.Get())
        renderer->SetSprite(std::move(sprite));
}

float CountNumberItem::Reach(glm::vec2 world) const
{
    auto centre = glm::vec2(GetNode().WorldPosition());
    float distance = glm::distance(centre, world);
    // The radius follows the node's scale, so a half-grown item has half the reach.
    return distance <= _hitRadius * GetNode().WorldScale().x ? distance : -1;
}

void CountNumberItem::CountItem()
{
    if (_isCounted)
        return;
    // Set before the listeners run, so they already find the item counted.
    _isCounted = true;
    _onCount.Raise(*this);
}

} // namespace mibble::games::numbers
