// Punch and shake: a vector that leaves its start value and comes back to it by the end.
#pragma once
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace mibble::engine {

enum class OffsetKind { Punch, Shake };

class OffsetTween : public Tween {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    // `vibrato` is the number of swings over the tween; `elasticity` (0..1) how far a punch swings back past the
    // start; `seed` picks a shake's directions.
    OffsetTween(OffsetKind kind, Getter get, Setter set, glm::vec3 strength, double duration, int vibrato, float elasticity,
                std::uint64_t seed, std::optional<std::weak_ptr<void>> target);

    // The offset at progress p (0..1); zero at both ends.
    glm::vec3 Offset(float p) const;

protected:
    void Begin() override { _start = _get(); }
    void Apply(double local, int loop) override;

private:
    glm::vec3 ShakePoint(int index) const;

    OffsetKind _kind;
    Getter _get;
    Setter _set;
    glm::vec3 _strength;
    int _vibrato;
    float _elasticity;
    std::uint64_t _seed;
    glm::vec3 _start{0.0f};
};

} // namespace mibble::engine
