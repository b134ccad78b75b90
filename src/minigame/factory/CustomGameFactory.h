// The stage factory of a game scene: one template per stage kind, each a function that builds its stage under
// the scene's stage parent. A stage kind with no template gives no stage.
#pragma once
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "minigame/factory/GameFactory.h"

#include <functional>
#include <utility>
#include <vector>

namespace mibble::minigame {

using StageTemplate = std::function<IMiniGame&(engine::Node& parent, engine::Container& container)>;

class CustomGameFactory final : public GameFactory {
public:
    using Templates = std::vector<std::pair<StageValue, StageTemplate>>;

    CustomGameFactory(engine::Container& container, engine::Node& parent, Templates contexts);

    // The first template of the value, in list order.
    IMiniGame* Create(const StageValue& value) override;

private:
    engine::Container& _container;
    engine::Weak<engine::Node> _parent;
    Templates _contexts;
};

} // namespace mibble::minigame
