// Plays keyframe clips on a node's subtree through a small state machine: states hold clips, transitions fire on
// named triggers or when a clip ends, and a change of state cross-fades. Disabling the component freezes it.
#pragma once
#include "engine/anim/Clip.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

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
};

class Animator : public Component {
public:
    // Finds the sprite a sprite track names.
    using SpriteLookup = std::function<SpriteRef(const std::string&)>;

    explicit Animator(SpriteLookup sprites = {}) : _sprites(std::move(sprites)) {}

    // The first state added is where the animator starts.
    void AddState(std::string name, std::shared_ptr<const Clip> clip, double speed = 1);
    void AddTransition(AnimatorTransition transition);

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    bool TriggerSet(const std::string& name) const { return _triggers.contains(name); }
    // Goes to a state at once, cross-fading over `fadeSeconds`.
    void Play(const std::string& state, double fadeSeconds = 0);

    const std::string& CurrentState() const;
    double StateTime() const { return _current.time; }

    // Raised each time a clip reaches its end (every cycle of a looping one), with the state's name.
    [[nodiscard]] Subscription OnClipEnd(std::function<void(const std::string&)> handler);
    // Ends the next time `state` ends: its clip reaches its end or the animator leaves it. Waits for the state to
    // be entered first when it is not the current one. Ends at once if the animator dies.
    Task<> UntilStateEnds(std::string state);

protected:
    void Update(double deltaSeconds) override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const Clip> clip;
        double speed;
    };
    struct Playing {
        const State* state = nullptr;
        double time = 0;
        bool ended = false;
    };
    void Enter(const State& state, double fadeSeconds);
    void EndVisit();
    const State& Find(const std::string& name) const;
    const AnimatorTransition* NextTransition();
    void Advance(Playing& playing, double deltaSeconds, bool raise);
    void ApplyPose();
    Node* PartAt(const std::string& path);

    SpriteLookup _sprites;
    std::vector<std::unique_ptr<State>> _states;
    std::vector<AnimatorTransition> _transitions;
    std::set<std::string> _triggers;
    Playing _current;
    Playing _previous;
    double _fade = 0;
    double _fadeLength = 0;
    std::unordered_map<std::string, std::uint64_t> _ends;
    std::unordered_map<std::string, Weak<Node>> _parts;
    std::vector<std::pair<std::shared_ptr<bool>, std::function<void(const std::string&)>>> _clipEndHandlers;
};

} // namespace mibble::engine
