/*
 * Each Update advances the playing clips, lets at most one transition fire, and writes the
 * resulting pose to the nodes. Enter makes the current state the previous one, and ApplyPose
 * blends the two while the fade runs. Poses are offsets from rest values recorded when a part is
 * first posed, so nothing accumulates from frame to frame. States must be added before the
 * transitions that name them.
 */
#include "engine/anim/Animator.h"

#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibble::engine {

namespace {
// Depth first, in child order: each child is tested before its own descendants, and the first of
// several equal names wins. The starting node itself is not tested.
Node* FindByName(Node& node, const std::string& name)
{
    for (auto& child : node.Children()) {
        if (child->Name() == name)
            return child.get();
        if (Node* found = FindByName(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

void Animator::AddState(std::string name, std::shared_ptr<const Clip> clip)
{
    if (!clip)
        throw std::invalid_argument("state " + name + " has no clip");
    // Held by pointer, because _current and _previous point at states and must survive growth of
    // the vector.
    _states.push_back(std::make_unique<State>(State{std::move(name), std::move(clip)}));
}

void Animator::AddTransition(AnimatorTransition transition)
{
    // Both ends are looked up now, so an unknown name throws here and not in the middle of play.
    if (!transition.from.empty())
        Find(transition.from);
    Find(transition.to);
    _transitions.push_back(std::move(transition));
}

const Animator::State& Animator::Find(const std::string& name) const
{
    for (auto& state : _states)
        if (state->name == name)
            return *state;
    throw std::invalid_argument("animator has no state " + name);
}

const std::string& Animator::CurrentState() const
{
    static const std::string kNone;
    return _current.state ? _current.state->name : kNone;
}

void Animator::Play(const std::string& state, double fadeSeconds) { Enter(Find(state), fadeSeconds); }

void Animator::Enter(const State& state, double fadeSeconds)
{
    // The outgoing state keeps its time and fades from where it was. A change during a fade drops
    // the older of the two states, as only one previous state is kept.
    _previous = _current;
    _current = Playing{&state, 0};
    _fadeLength = _previous.state ? fadeSeconds : 0;
    _fade = 0;
    ApplyPose();
}

double Animator::CurrentStateLength() const { return _current.state ? _current.state->clip->length : 0; }

// The first match in the order of adding wins. Needs a current state. A transition with neither
// `from` nor `trigger` never fires.
const AnimatorTransition* Animator::NextTransition()
{
    for (auto& transition : _transitions) {
        if (!transition.from.empty() && transition.from != _current.state->name)
            continue;
        if (transition.trigger.empty()) {
            double length = _current.state->clip->length;
            if (transition.from.empty() || _current.time < length)
                continue;
            if (!transition.heldWhile.empty() && GetBool(transition.heldWhile)) {
                // Wrap leaves a clip that does not loop alone, so the replay starts here: length
                // 0.5 at time 0.62 goes on from 0.12. A zero length must not reach fmod, which
                // would give NaN.
                _current.time = length > 0 ? std::fmod(_current.time, length) : 0;
                continue;
            }
            return &transition;
        } else if (_triggers.erase(transition.trigger)) {
            // The erase both tested the trigger and used it up. Transitions from other states were
            // passed over earlier, so they do not consume it.
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Playing::Wrap()
{
    const Clip& clip = *state->clip;
    // fmod also covers a step longer than the clip: length 0.5 at time 1.3 gives 0.3. A clip that
    // does not loop runs on past its end.
    if (clip.loop && clip.length > 0 && time >= clip.length)
        time = std::fmod(time, clip.length);
}

void Animator::Update(double deltaSeconds)
{
    if (_states.empty())
        return;
    // Starts the first state unless Play has already chosen one.
    if (!_current.state)
        Enter(*_states.front(), 0);
    if (_previous.state && _fade < _fadeLength) {
        _fade += deltaSeconds;
        _previous.time += deltaSeconds;
        _previous.Wrap();
    }
    _current.time += deltaSeconds;
    // A looping clip keeps its full length visible to clip-end transitions for this frame, then wraps.
    const AnimatorTransition* transition = NextTransition();
    _current.Wrap();
    // Enter applies the new pose itself, so each path poses the nodes once.
    if (transition)
        Enter(Find(transition->to), transition->fadeSeconds);
    else
        ApplyPose();
}

Node* Animator::PartAt(const std::string& path)
{
    auto it = _parts.find(path);
    // A part that was missing or has been destroyed is searched for again on every call, so one
    // added later is picked up.
    if (it != _parts.end() && it->second)
        return it->second.Get();
    // An empty path is the animator's own node; otherwise the path is tried first, then the name
    // anywhere below.
    Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    if (!node)
        node = FindByName(GetNode(), path);
    _parts[path] = Weak<Node>(node);
    return node;
}

Animator::Rest& Animator::RestOf(const std::string& path, Node& node)
{
    auto it = _rest.find(path);
    // Rest values belong to one node: if the path now leads to another, they are taken afresh.
    if (it != _rest.end() && it->second.node.Get() == &node)
        return it->second;
    auto* drawable = node.Get<Drawable>();
    auto* renderer = node.Get<SpriteRenderer>();
    return _rest[path] = Rest{Weak<Node>(node), node.LocalPosition(), node.LocalRotation(), node.LocalScale(),
                              drawable ? drawable->Tint().a : 1.0f, renderer ? renderer->GetSprite() : nullptr};
}

void Animator::ApplyPose()
{
    // Values of the state faded out, then those of the current one blended over them; what neither keys is at rest.
    float weight = _fadeLength > 0 ? float(std::min(1.0, _fade / _fadeLength)) : 1.0f;
    struct Pose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 1;
        // Points into the clip's track, which the state keeps alive.
        const std::string* sprite = nullptr;
    };
    std::unordered_map<std::string, Pose> poses;
    // Paths posed earlier start neutral, so a part the new clip does not animate returns to rest
    // instead of keeping its last pose.
    for (auto& [path, rest] : _rest)
        poses[path];
    auto collect = [&](const Playing& playing) {
        if (!playing.state)
            return;
        // Past its end, a clip holds its last frame.
        float t = float(std::min(playing.time, playing.state->clip->length > 0 ? playing.state->clip->length : playing.time));
        for (auto& track : playing.state->clip->tracks) {
            Pose& pose = poses[track.path];
            float v = track.property == TrackProperty::Sprite ? 0 : track.Sample(t);
            switch (track.property) {
            case TrackProperty::X: pose.x = v; break;
            case TrackProperty::Y: pose.y = v; break;
            case TrackProperty::Rotation: pose.rotation = v; break;
            case TrackProperty::ScaleX: pose.scaleX = v; break;
            case TrackProperty::ScaleY: pose.scaleY = v; break;
            case TrackProperty::Opacity: pose.opacity = v; break;
            case TrackProperty::Sprite:
                if (!track.sprites.empty())
                    pose.sprite = &track.SpriteAt(t);
                break;
            }
        }
    };
    // Mixes the numbers only; the sprite stays whichever `out` holds.
    auto mix = [](Pose& out, const Pose& from, const Pose& to, float w) {
        out.x = from.x + (to.x - from.x) * w, out.y = from.y + (to.y - from.y) * w;
        out.rotation = from.rotation + (to.rotation - from.rotation) * w;
        out.scaleX = from.scaleX + (to.scaleX - from.scaleX) * w, out.scaleY = from.scaleY + (to.scaleY - from.scaleY) * w;
        out.opacity = from.opacity + (to.opacity - from.opacity) * w;
    };
    if (weight < 1) {
        collect(_previous);
        // Tracks the new state lacks fade back to rest.
        for (auto& [path, pose] : poses)
            mix(pose, pose, Pose{}, weight);
        // With weight 0.25 and an old x of 10, the step above gives 7.5. If the new state does not
        // key x, 7.5 stands; if it keys 20, the blend below gives 7.5 + 12.5 * 0.25 = 10.625. A
        // path only the new state has blends from neutral. A sprite switches at once if the new
        // state keys one, else the old one stays until the fade ends.
        auto faded = poses;
        collect(_current);
        for (auto& [path, pose] : poses)
            mix(pose, faded[path], Pose(pose), weight);
    } else {
        collect(_current);
    }

    for (auto& [path, pose] : poses) {
        Node* node = PartAt(path);
        if (!node)
            continue;
        // Must precede the setters, since the first call records the node's values as rest.
        Rest& rest = RestOf(path, *node);
        node->SetLocalPosition(rest.position + glm::vec3(pose.x, pose.y, 0) * _unitsPerPixel);
        node->SetLocalRotation(rest.rotation + glm::vec3(0, 0, pose.rotation));
        node->SetLocalScale(rest.scale * glm::vec3(pose.scaleX, pose.scaleY, 1));
        // Only alpha is replaced; the tint's colour stays as set elsewhere.
        if (auto* drawable = node->Get<Drawable>())
            drawable->SetTint(drawable->Tint().WithAlpha(rest.opacity * pose.opacity));
        if (auto* renderer = node->Get<SpriteRenderer>()) {
            if (pose.sprite && _sprites) {
                // The lookup runs only when the name differs from the sprite shown, not on every
                // frame.
                if (!renderer->GetSprite() || renderer->GetSprite()->name != *pose.sprite)
                    renderer->SetSprite(_sprites(*pose.sprite));
            } else if (renderer->GetSprite() != rest.sprite) {
                renderer->SetSprite(rest.sprite);
            }
        }
    }
}

} // namespace mibble::engine
