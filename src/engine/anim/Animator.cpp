#include "engine/anim/Animator.h"

#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mibble::engine {

namespace {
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

void Animator::AddState(std::string name, std::shared_ptr<const Clip> clip, double speed, StateTriggers triggers)
{
    if (!clip)
        throw std::invalid_argument("state " + name + " has no clip");
    _states.push_back(std::make_unique<State>(State{std::move(name), std::move(clip), speed, triggers}));
}

void Animator::AddTransition(AnimatorTransition transition)
{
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

Subscription Animator::OnClipEnd(std::function<void(const std::string&)> handler)
{
    auto alive = std::make_shared<bool>(true);
    _clipEndHandlers.emplace_back(alive, std::move(handler));
    return Subscription(alive);
}

Task<> Animator::UntilStateEnds(std::string state)
{
    Weak<Animator> self(this);
    std::uint64_t seen = _ends[state];
    co_await WaitUntil([self, state, seen] { return !self || self->_ends.at(state) > seen; });
}

void Animator::EndVisit()
{
    if (_current.state && !_current.ended) {
        _current.ended = true;
        ++_ends[_current.state->name];
    }
}

void Animator::Enter(const State& state, double fadeSeconds)
{
    EndVisit();
    _previous = _current;
    _current = Playing{&state, 0, false};
    _fadeLength = _previous.state ? fadeSeconds : 0;
    _fade = 0;
    ApplyPose();
}

double Animator::CurrentStateLength() const
{
    if (!_current.state)
        return 0;
    double speed = _current.state->speed;
    return speed > 0 ? _current.state->clip->length / speed : 0;
}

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
                _current.time = length > 0 ? std::fmod(_current.time, length) : 0;
                continue;
            }
            return &transition;
        } else if (_triggers.erase(transition.trigger)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Advance(Playing& playing, double deltaSeconds, bool raise)
{
    const Clip& clip = *playing.state->clip;
    double before = playing.time;
    playing.time += deltaSeconds * playing.state->speed;
    if (clip.length <= 0 || playing.time < clip.length || (before >= clip.length && !clip.loop))
        return;
    if (!raise) {
        if (clip.loop)
            playing.time = std::fmod(playing.time, clip.length);
        return;
    }
    std::string name = playing.state->name;
    if (!clip.loop)
        EndVisit();
    std::erase_if(_clipEndHandlers, [](auto& h) { return !*h.first; });
    auto handlers = _clipEndHandlers;
    for (auto& [alive, handler] : handlers)
        if (*alive)
            handler(name);
}

void Animator::Update(double deltaSeconds)
{
    if (_states.empty())
        return;
    if (!_current.state)
        Enter(*_states.front(), 0);
    if (_previous.state && _fade < _fadeLength) {
        _fade += deltaSeconds;
        Advance(_previous, deltaSeconds, false);
    }
    Advance(_current, deltaSeconds, true);
    // A looping clip keeps its full length visible to clip-end transitions for this frame, then wraps.
    const AnimatorTransition* transition = NextTransition();
    if (_current.state->triggers == StateTriggers::Reset)
        _triggers.clear();
    const Clip& clip = *_current.state->clip;
    if (clip.loop && clip.length > 0 && _current.time >= clip.length)
        _current.time = std::fmod(_current.time, clip.length);
    if (transition)
        Enter(Find(transition->to), transition->fadeSeconds);
    else
        ApplyPose();
}

Node* Animator::PartAt(const std::string& path)
{
    auto it = _parts.find(path);
    if (it != _parts.end() && it->second)
        return it->second.Get();
    Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
    if (!node)
        node = FindByName(GetNode(), path);
    _parts[path] = Weak<Node>(node);
    return node;
}

Animator::Rest& Animator::RestOf(const std::string& path, Node& node)
{
    auto it = _rest.find(path);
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
        const std::string* sprite = nullptr;
    };
    std::unordered_map<std::string, Pose> poses;
    for (auto& [path, rest] : _rest)
        poses[path];
    auto collect = [&](const Playing& playing, float w, bool blend) {
        if (!playing.state)
            return;
        float t = float(std::min(playing.time, playing.state->clip->length > 0 ? playing.state->clip->length : playing.time));
        for (auto& track : playing.state->clip->tracks) {
            Pose& pose = poses[track.path];
            if (track.property == TrackProperty::Sprite) {
                if (!track.sprites.empty())
                    pose.sprite = &track.SpriteAt(t);
                continue;
            }
            float* slot = nullptr;
            switch (track.property) {
            case TrackProperty::X: slot = &pose.x; break;
            case TrackProperty::Y: slot = &pose.y; break;
            case TrackProperty::Rotation: slot = &pose.rotation; break;
            case TrackProperty::ScaleX: slot = &pose.scaleX; break;
            case TrackProperty::ScaleY: slot = &pose.scaleY; break;
            case TrackProperty::Opacity: slot = &pose.opacity; break;
            case TrackProperty::Sprite: break;
            }
            float v = track.Sample(t);
            *slot = blend ? *slot + (v - *slot) * w : v;
        }
    };
    if (weight < 1) {
        collect(_previous, 1, false);
        // Tracks the new state lacks fade back to rest.
        for (auto& [path, pose] : poses) {
            Pose rest;
            pose.x += (rest.x - pose.x) * weight, pose.y += (rest.y - pose.y) * weight;
            pose.rotation += (rest.rotation - pose.rotation) * weight;
            pose.scaleX += (rest.scaleX - pose.scaleX) * weight, pose.scaleY += (rest.scaleY - pose.scaleY) * weight;
            pose.opacity += (rest.opacity - pose.opacity) * weight;
        }
        auto faded = poses;
        collect(_current, 1, false);
        for (auto& [path, pose] : poses) {
            const Pose& from = faded[path];
            Pose target = pose;
            pose.x = from.x + (target.x - from.x) * weight, pose.y = from.y + (target.y - from.y) * weight;
            pose.rotation = from.rotation + (target.rotation - from.rotation) * weight;
            pose.scaleX = from.scaleX + (target.scaleX - from.scaleX) * weight;
            pose.scaleY = from.scaleY + (target.scaleY - from.scaleY) * weight;
            pose.opacity = from.opacity + (target.opacity - from.opacity) * weight;
        }
    } else {
        collect(_current, 1, false);
    }

    for (auto& [path, pose] : poses) {
        Node* node = PartAt(path);
        if (!node)
            continue;
        Rest& rest = RestOf(path, *node);
        node->SetLocalPosition(rest.position + glm::vec3(pose.x, pose.y, 0) * _unitsPerPixel);
        node->SetLocalRotation(rest.rotation + glm::vec3(0, 0, pose.rotation));
        node->SetLocalScale(rest.scale * glm::vec3(pose.scaleX, pose.scaleY, 1));
        if (auto* drawable = node->Get<Drawable>())
            drawable->SetTint(drawable->Tint().WithAlpha(rest.opacity * pose.opacity));
        if (auto* renderer = node->Get<SpriteRenderer>()) {
            if (pose.sprite && _sprites) {
                if (!renderer->GetSprite() || renderer->GetSprite()->name != *pose.sprite)
                    renderer->SetSprite(_sprites(*pose.sprite));
            } else if (renderer->GetSprite() != rest.sprite) {
                renderer->SetSprite(rest.sprite);
            }
        }
    }
}

} // namespace mibble::engine
