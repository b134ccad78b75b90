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

void Animator::AddState(std::string name, std::shared_ptr<const Clip> clip, double speed)
{
    if (!clip)
        throw std::invalid_argument("state " + name + " has no clip");
    _states.push_back(std::make_unique<State>(State{std::move(name), std::move(clip), speed}));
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

const AnimatorTransition* Animator::NextTransition()
{
    for (auto& transition : _transitions) {
        if (!transition.from.empty() && transition.from != _current.state->name)
            continue;
        if (transition.trigger.empty()) {
            if (!transition.from.empty() && _current.time >= _current.state->clip->length)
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

void Animator::ApplyPose()
{
    // Values of the state faded out, then those of the current one blended over them.
    float weight = _fadeLength > 0 ? float(std::min(1.0, _fade / _fadeLength)) : 1.0f;
    struct Pose {
        std::optional<float> x, y, rotation, scaleX, scaleY, opacity;
        const std::string* sprite = nullptr;
    };
    std::unordered_map<std::string, Pose> poses;
    auto collect = [&](const Playing& playing, float w) {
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
            std::optional<float>* slot = nullptr;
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
            *slot = *slot ? **slot + (v - **slot) * w : v;
        }
    };
    if (weight < 1)
        collect(_previous, 1);
    collect(_current, weight);

    for (auto& [path, pose] : poses) {
        Node* node = PartAt(path);
        if (!node)
            continue;
        glm::vec3 p = node->LocalPosition(), r = node->LocalRotation(), s = node->LocalScale();
        node->SetLocalPosition({pose.x.value_or(p.x), pose.y.value_or(p.y), p.z});
        node->SetLocalRotation({r.x, r.y, pose.rotation.value_or(r.z)});
        node->SetLocalScale(glm::vec3(pose.scaleX.value_or(s.x), pose.scaleY.value_or(s.y), s.z));
        if (pose.opacity)
            if (auto* drawable = node->Get<Drawable>())
                drawable->SetTint(drawable->Tint().WithAlpha(*pose.opacity));
        if (pose.sprite && _sprites)
            if (auto* renderer = node->Get<SpriteRenderer>(); renderer && (!renderer->GetSprite() || renderer->GetSprite()->name != *pose.sprite))
                renderer->SetSprite(_sprites(*pose.sprite));
    }
}

} // namespace mibble::engine
