/*
 * Builds stages on request by running the first template whose stage equals the asked value.
 */
#include "minigame/factory/CustomGameFactory.h"

#include <stdexcept>

namespace mibble::minigame {

CustomGameFactory::CustomGameFactory(engine::Container& container, engine::Node& parent, Templates contexts)
    : _container(container)
    , _parent(parent)
    , _contexts(std::move(contexts))
{
}

IMiniGame* CustomGameFactory::Create(const StageValue& value)
{
    for (auto& [stage, build] : _contexts)
        if (stage == value) {
            // Checked only after a match, so an unknown value gives null even when the parent is
            // gone.
            if (!_parent)
                throw std::logic_error("The stage parent is gone");
            return &build(*_parent, _container);
        }
    return nullptr;
}

} // namespace mibble::minigame
