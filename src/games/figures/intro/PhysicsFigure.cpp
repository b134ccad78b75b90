/*
 * Answers a hard enough contact with sparkles at the point of the knock and another face for a
 * while. Its references are weak and are tested before use, since the parts may go first.
 */
#include "games/figures/intro/PhysicsFigure.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::games::figures {

PhysicsFigure::PhysicsFigure(BaseFigure& figure, engine::RigidBody& body, engine::ParticleSystem& particle)
    : _figure(figure)
    , _rigidbody(body)
    , _particle(particle)
{
}

void PhysicsFigure::SetSleep(bool value)
{
    if (_rigidbody)
        _rigidbody->SetSleeping(value);
}

void PhysicsFigure::OnContactEnter(const engine::Contact& contact)
{
    // A knock at exactly the threshold does nothing.
    if (contact.relativeSpeed <= Treshhold)
        return;
    if (_particle) {
        auto& node = _particle->GetNode();
        // Takes the contact's x and y but keeps the node's own depth.
        node.SetWorldPosition({contact.point.x, contact.point.y, node.WorldPosition().z});
        _particle->Play();
    }
    Tasks().Start(Laugh());
}

engine::Task<> PhysicsFigure::Laugh()
{
    if (_figure)
        _figure->ShowAlternativeFace();
    co_await engine::Delay(TimeToShow);
    if (_figure)
        _figure->ShowDefaultFace();
}

} // namespace mibble::games::figures
