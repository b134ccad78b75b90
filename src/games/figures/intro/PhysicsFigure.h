// A shape that falls and tumbles under the physics alone; a hard knock makes it sparkle and laugh for a second.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "games/figures/figure/BaseFigure.h"

namespace mibble::games::figures {

class PhysicsFigure final : public engine::Component, public engine::ContactHandler {
public:
    // Relative speed, in units a second, that a knock must exceed.
    static constexpr float Treshhold = 10;
    static constexpr double TimeToShow = 1;

    PhysicsFigure(BaseFigure& figure, engine::RigidBody& body, engine::ParticleSystem& particle);

    void SetSleep(bool value);
    void OnContactEnter(const engine::Contact& contact) override;

private:
    engine::Task<> Laugh();

    engine::Weak<BaseFigure> _figure;
    engine::Weak<engine::RigidBody> _rigidbody;
    engine::Weak<engine::ParticleSystem> _particle;
};

} // namespace mibble::games::figures
