// The catalogue of screens that are made only when needed: each real screen's template under a reference name.
// Loading a reference takes at least one frame, never the call that asks; a loaded entry is shared by its users
// and let go when the last one drops its hold.
#pragma once
#include "navigation/base/BaseScreen.h"

#include "engine/core/Weak.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace mibble::engine {
class Container;
class Node;
} // namespace mibble::engine

namespace mibble::ui {

using ScreenBuild = std::function<navigation::BaseScreen&(engine::Node& parent, engine::Container& container)>;

// One loaded reference.
class ScreenAsset {
public:
    ScreenAsset(std::string reference, ScreenBuild build) : _reference(std::move(reference)), _build(std::move(build)) {}

    const std::string& Reference() const { return _reference; }
    // Builds the screen under `parent`, injected from `container`. Throws when the template makes no T.
    template <typename T> T& CreateInstanceForComponent(engine::Container& container, engine::Node& parent) const
    {
        if (auto* screen = dynamic_cast<T*>(&_build(parent, container)))
            return *screen;
        throw std::logic_error("screen '" + _reference + "' is not of the type asked for");
    }
    void ReleaseInstance(navigation::BaseScreen& screen) const;

private:
    std::string _reference;
    ScreenBuild _build;
};

class ScreenCatalogue : public engine::Lifetime {
public:
    void Register(std::string reference, ScreenBuild build);

    // The shared entry of `reference`, after at least a frame. Throws std::out_of_range for an unknown reference.
    engine::Task<std::shared_ptr<const ScreenAsset>> GetContainer(std::string reference);
    // How many users hold the entry of `reference` now.
    long Users(const std::string& reference) const;

private:
    static engine::Task<std::shared_ptr<const ScreenAsset>> Load(engine::Weak<ScreenCatalogue> self, std::string reference);

    std::map<std::string, ScreenBuild> _builds;
    std::map<std::string, std::weak_ptr<const ScreenAsset>> _loaded;
};

} // namespace mibble::ui
