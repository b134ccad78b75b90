// A stage that is a scene component: its node is its context, and its work and handle are the component's own.
#pragma once
#include "engine/scene/Node.h"
#include "minigame/model/IMiniGame.h"

namespace mibble::minigame {

template <typename TComponent> class StageComponent : public TComponent, public IMiniGame {
public:
    engine::Node& GetContext() override { return this->GetNode(); }
    engine::TaskScope& StageTasks() override { return this->Tasks(); }
    std::weak_ptr<void> StageToken() const override { return this->Token(); }
};

} // namespace mibble::minigame
