// A tween between two values of a type (float, vector, colour) read and written through functions.
#pragma once
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

namespace mibble::engine {

namespace detail {
// `t` may pass 1: incremental loops extrapolate.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
} // namespace detail

template <typename T> class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, double duration, std::optional<std::weak_ptr<void>> target)
        : Tween(duration, std::move(target)), _get(std::move(get)), _set(std::move(set)), _end(end)
    {
    }

protected:
    void Begin() override
    {
        _from = _get();
        _to = _end;
    }
    void Apply(double local, int loop) override
    {
        float base = Loop() == LoopType::Incremental ? float(loop) : 0.0f;
        _set(detail::Mix(_from, _to, base + Eased(local)));
    }

private:
    Getter _get;
    Setter _set;
    T _end;
    T _from{};
    T _to{};
};

} // namespace mibble::engine
