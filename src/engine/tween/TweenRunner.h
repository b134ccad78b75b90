// Owns the running tweens and moves them on once a frame. The app composes one and calls Update from the frame
// loop's update phase; the factories below make tweens that it runs.
#pragma once
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TintTarget.h"
#include "engine/tween/ValueTween.h"

#include <cstdint>
#include <vector>

namespace mibble::engine {

class Lifetime;
class Node;

class TweenRunner {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner();

    void Update(double deltaSeconds);

    template <typename T> std::shared_ptr<T> Add(std::shared_ptr<T> tween)
    {
        _tweens.push_back(tween);
        return tween;
    }
    // Kills every tween of that target.
    void KillOf(const Lifetime& target);
    std::size_t Count() const;

    // Node transforms; Move works in world space.
    TweenPtr Move(Node& node, glm::vec3 to, double seconds, Ease ease = kDefaultEase);
    TweenPtr MoveX(Node& node, float to, double seconds, Ease ease = kDefaultEase);
    TweenPtr LocalMove(Node& node, glm::vec3 to, double seconds, Ease ease = kDefaultEase);
    TweenPtr Scale(Node& node, glm::vec3 to, double seconds, Ease ease = kDefaultEase);
    TweenPtr Scale(Node& node, float to, double seconds, Ease ease = kDefaultEase) { return Scale(node, glm::vec3(to), seconds, ease); }
    // Degrees about x, y and z.
    TweenPtr Rotate(Node& node, glm::vec3 to, double seconds, Ease ease = kDefaultEase);
    TweenPtr PunchScale(Node& node, glm::vec3 punch, double seconds, int vibrato = 10, float elasticity = 1);
    TweenPtr ShakePosition(Node& node, glm::vec3 strength, double seconds, int vibrato = 10);

    TweenPtr Fade(TintTarget target, float alpha, double seconds, Ease ease = kDefaultEase);
    TweenPtr Colour(TintTarget target, Color to, double seconds, Ease ease = kDefaultEase);
    // A plain value; it stops with `owner` when one is given.
    TweenPtr Value(float from, float to, double seconds, std::function<void(float)> set, Ease ease = kDefaultEase,
                   const Lifetime* owner = nullptr);
    std::shared_ptr<Sequence> MakeSequence() { return Add(std::make_shared<Sequence>()); }

private:
    TweenPtr Offset(OffsetKind kind, Node& node, OffsetTween::Getter get, OffsetTween::Setter set, glm::vec3 strength,
                    double seconds, int vibrato, float elasticity);
    TweenPtr Vector(Node& node, ValueTween<glm::vec3>::Getter get, ValueTween<glm::vec3>::Setter set, glm::vec3 to,
                    double seconds, Ease ease);

    std::vector<TweenPtr> _tweens;
    std::uint64_t _shakes = 0;
};

} // namespace mibble::engine
