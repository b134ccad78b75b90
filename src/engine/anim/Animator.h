// Plays keyframe clips on a node's subtree through a small state machine: states hold clips, transitions fire on
// named triggers or when a clip ends, and a change of state cross-fades. Disabling the component freezes it.
#pragma once
#include "engine/anim/Clip.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <functional>
#include <set>
#include <unordered_map>

namespace mibble::engine {

class Node;

struct AnimatorTransition {
    // The state left; empty means any state.
    std::string from;
    std::string to;
    // The trigger that fires it; empty means when the clip of `from` ends.
    std::string trigger;
    double fadeSeconds = 0.1;
    // A bool parameter that, while set, holds an end-of-clip transition back and replays the clip instead.
    std::string heldWhile;
};

class Animator : public Component {
public:
    // Finds the sprite a sprite track names.
    using SpriteLookup = std::function<SpriteRef(const std::string&)>;

    // `unitsPerPixel` turns the clips' pixel offsets into the rig's local units.
    explicit Animator(SpriteLookup sprites = {}, float unitsPerPixel = 1) : _sprites(std::move(sprites)), _unitsPerPixel(unitsPerPixel) {}

    // The first state added is where the animator starts.
    void AddState(std::string name, std::shared_ptr<const Clip> clip);
    void AddTransition(AnimatorTransition transition);

    // A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    bool TriggerSet(const std::string& name) const { return _triggers.contains(name); }
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const { return _bools.contains(name) && _bools.at(name); }
    // Goes to a state at once, cross-fading over `fadeSeconds`.
    void Play(const std::string& state, double fadeSeconds = 0);

    const std::string& CurrentState() const;
    double StateTime() const { return _current.time; }
    // Seconds one play of the current state takes.
    double CurrentStateLength() const;

protected:
    void Update(double deltaSeconds) override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
    };
    struct Playing {
        const State* state = nullptr;
        double time = 0;
        // A looping clip starts over once past its end.
        void Wrap();
    };
    void Enter(const State& state, double fadeSeconds);
    const State& Find(const std::string& name) const;
    const AnimatorTransition* NextTransition();
    void ApplyPose();
    Node* PartAt(const std::string& path);

    struct Rest {
        Weak<Node> node;
        glm::vec3 position, rotation, scale;
        float opacity;
        SpriteRef sprite;
    };
    Rest& RestOf(const std::string& path, Node& node);

    SpriteLookup _sprites;
    float _unitsPerPixel;
    std::unordered_map<std::string, Rest> _rest;
    std::vector<std::unique_ptr<State>> _states;
    std::vector<AnimatorTransition> _transitions;
    std::set<std::string> _triggers;
    std::unordered_map<std::string, bool> _bools;
    Playing _current;
    Playing _previous;
    double _fade = 0;
    double _fadeLength = 0;
    std::unordered_map<std::string, Weak<Node>> _parts;
};

} // namespace mibble::engine
