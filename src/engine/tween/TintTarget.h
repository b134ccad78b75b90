// What fades and colour tweens act on: anything with a tint and a lifetime, a drawable or a widget's graphic.
#pragma once
#include "engine/render/Color.h"

#include <functional>
#include <memory>

namespace mibble::engine {

class Drawable;

struct TintTarget {
    std::weak_ptr<void> life;
    std::function<Color()> get;
    std::function<void(const Color&)> set;

    static TintTarget Of(Drawable& drawable);
};

} // namespace mibble::engine
