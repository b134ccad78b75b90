// A screen's template: the function that builds its node tree under a navigator's area, injecting from a container,
// and whether its instances are pooled.
#pragma once
#include "navigation/base/BaseScreen.h"

#include <functional>
#include <string>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::navigation {

enum class Poolable { No, Yes };

// Adds bindings to a new screen's container before the screen is made.
using ContextDecorator = std::function<void(engine::Container&)>;

struct ScreenTemplate {
    std::string name;
    Poolable poolable = Poolable::No;
    std::function<BaseScreen&(engine::Node& parent, engine::Container& container)> build;
    // Throws a pointer of the screen's own type: a catch clause then tells which types it derives from, without
    // building it.
    void (*throwScreenType)() = nullptr;

    template <typename T> bool Carries() const
    {
        try {
            throwScreenType();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

// `build(parent, container) -> TScreen&` makes the tree and returns its screen component.
template <typename TScreen, typename Build> ScreenTemplate MakeScreenTemplate(std::string name, Poolable poolable, Build build)
{
    return ScreenTemplate{std::move(name), poolable,
                          [build = std::move(build)](engine::Node& parent, engine::Container& container) -> BaseScreen& {
                              return build(parent, container);
                          },
                          [] { throw static_cast<TScreen*>(nullptr); }};
}

} // namespace mibble::navigation
