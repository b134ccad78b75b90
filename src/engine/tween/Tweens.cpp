// The runner's factories for node transforms, tints and plain values.
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenRunner.h"

namespace mibble::engine {

// The two functions hold a bare pointer and do not keep the drawable alive. The token beside them
// is what Fade and Colour hand to the tween as its target.
TintTarget TintTarget::Of(Drawable& drawable)
{
    Drawable* d = &drawable;
    return {drawable.Token(), [d] { return d->Tint(); }, [d](const Color& c) { d->SetTint(c); }};
}

// Move, LocalMove, Scale and Rotate all end here. The starting value is not read yet: ValueTween
// calls `get` in Begin, so what happens to the node before then still counts.
TweenPtr TweenRunner::Vector(Node& node, ValueTween<glm::vec3>::Getter get, ValueTween<glm::vec3>::Setter set, glm::vec3 to,
                             double seconds, Ease ease)
{
    auto tween = Add(std::make_shared<ValueTween<glm::vec3>>(std::move(get), std::move(set), to, seconds, node.Token()));
    return tween->SetEase(ease);
}

TweenPtr TweenRunner::Move(Node& node, glm::vec3 to, double seconds, Ease ease)
{
    Node* n = &node;
    return Vector(node, [n] { return n->WorldPosition(); }, [n](const glm::vec3& p) { n->SetWorldPosition(p); }, to, seconds, ease);
}

TweenPtr TweenRunner::MoveX(Node& node, float to, double seconds, Ease ease)
{
    Node* n = &node;
    auto get = [n] { return n->WorldPosition().x; };
    // The position is read again at each step, so y and z stay free for others to change. On a
    // linear run from x 0 to 10, if y has become 5 by halfway, the step writes x 5 and keeps y at
    // 5.
    auto set = [n](const float& x) {
        glm::vec3 p = n->WorldPosition();
        n->SetWorldPosition({x, p.y, p.z});
    };
    return Add(std::make_shared<ValueTween<float>>(get, set, to, seconds, node.Token()))->SetEase(ease);
}

TweenPtr TweenRunner::LocalMove(Node& node, glm::vec3 to, double seconds, Ease ease)
{
    Node* n = &node;
    return Vector(node, [n] { return n->LocalPosition(); }, [n](const glm::vec3& p) { n->SetLocalPosition(p); }, to, seconds, ease);
}

TweenPtr TweenRunner::Scale(Node& node, glm::vec3 to, double seconds, Ease ease)
{
    Node* n = &node;
    return Vector(node, [n] { return n->LocalScale(); }, [n](const glm::vec3& s) { n->SetLocalScale(s); }, to, seconds, ease);
}

// The three components are blended as plain numbers, with no wrap-around: from 350 to 10 the
// halfway value is 180, not 0.
TweenPtr TweenRunner::Rotate(Node& node, glm::vec3 to, double seconds, Ease ease)
{
    Node* n = &node;
    return Vector(node, [n] { return n->LocalRotation(); }, [n](const glm::vec3& r) { n->SetLocalRotation(r); }, to, seconds, ease);
}

TweenPtr TweenRunner::Offset(OffsetKind kind, Node& node, OffsetTween::Getter get, OffsetTween::Setter set, glm::vec3 strength,
                             double seconds, int vibrato, float elasticity)
{
    // The counter goes up for punches as well as shakes, so each offset tween of this runner gets
    // a number of its own.
    return Add(std::make_shared<OffsetTween>(kind, std::move(get), std::move(set), strength, seconds, vibrato, elasticity,
                                             ++_shakes, node.Token()));
}

TweenPtr TweenRunner::PunchScale(Node& node, glm::vec3 punch, double seconds, int vibrato, float elasticity)
{
    Node* n = &node;
    return Offset(OffsetKind::Punch, node, [n] { return n->LocalScale(); }, [n](const glm::vec3& s) { n->SetLocalScale(s); },
                  punch, seconds, vibrato, elasticity);
}

// Works on the local position, so a moving parent still carries the node along while it shakes.
TweenPtr TweenRunner::ShakePosition(Node& node, glm::vec3 strength, double seconds, int vibrato)
{
    Node* n = &node;
    return Offset(OffsetKind::Shake, node, [n] { return n->LocalPosition(); }, [n](const glm::vec3& p) { n->SetLocalPosition(p); },
                  strength, seconds, vibrato, 1);
}

TweenPtr TweenRunner::Fade(TintTarget target, float alpha, double seconds, Ease ease)
{
    auto get = [g = target.get] { return g().a; };
    // Takes the current tint and replaces its alpha alone, so a colour set during the fade is
    // kept.
    auto set = [g = target.get, s = target.set](const float& a) { s(g().WithAlpha(a)); };
    return Add(std::make_shared<ValueTween<float>>(get, set, alpha, seconds, target.life))->SetEase(ease);
}

// Writes the whole colour at each step. Run together with Fade on one target, whichever writes
// last in a frame decides the alpha.
TweenPtr TweenRunner::Colour(TintTarget target, Color to, double seconds, Ease ease)
{
    return Add(std::make_shared<ValueTween<Color>>(target.get, target.set, to, seconds, target.life))->SetEase(ease);
}

TweenPtr TweenRunner::Value(float from, float to, double seconds, std::function<void(float)> set, Ease ease, const Lifetime* owner)
{
    // Without an owner this stays empty and the tween is tied to no object, so whatever `set`
    // captures must outlive the tween.
    std::optional<std::weak_ptr<void>> life;
    if (owner)
        life = owner->Token();
    // The getter returns the captured start, so Begin finds `from` whatever the setter has done.
    // From 0 to 10, an eased 0.25 gives 2.5, and in loop 1 of an incremental tween 12.5.
    auto tween = std::make_shared<ValueTween<float>>([from] { return from; }, [s = std::move(set)](const float& v) { s(v); }, to,
                                                     seconds, std::move(life));
    return Add(tween)->SetEase(ease);
}

} // namespace mibble::engine
