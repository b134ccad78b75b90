// Finding nodes in a scene tree by name and by distance.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <glm/geometric.hpp>

#include <span>
#include <stdexcept>
#include <string_view>

namespace mibble::utils {

// The first active node named `name`, depth first, starting with `from` itself; null when none.
engine::Node* GetChildObject(engine::Node& from, std::string_view name);

// The item nearest to `item` in world space; the later of two equally near ones. Throws on no items.
template <typename C> C& GetClosestFromComponentItems(const engine::Component& item, std::span<C* const> items)
{
    if (items.empty())
        throw std::invalid_argument("no items to find the closest of");
    auto from = item.GetNode().WorldPosition();
    C* closest = nullptr;
    float best = 0;
    for (C* candidate : items) {
        float distance = glm::distance(from, candidate->GetNode().WorldPosition());
        if (!closest || distance <= best)
            closest = candidate, best = distance;
    }
    return *closest;
}

} // namespace mibble::utils
