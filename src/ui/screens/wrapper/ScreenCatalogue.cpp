/*
 * Turns registered build functions into shared entries on request. The catalogue remembers a
 * loaded entry only weakly, so its users' holds alone keep it alive, and a request after the last
 * hold is dropped makes a new one.
 */
#include "ui/screens/wrapper/ScreenCatalogue.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

namespace mibble::ui {

void ScreenAsset::ReleaseInstance(navigation::BaseScreen& screen) const
{
    if (!screen.GetNode().Destroying())
        screen.GetNode().Destroy();
}

// Registering a reference again replaces its builder, but an entry still held keeps the old one.
void ScreenCatalogue::Register(std::string reference, ScreenBuild build) { _builds[std::move(reference)] = std::move(build); }

engine::Task<std::shared_ptr<const ScreenAsset>> ScreenCatalogue::GetContainer(std::string reference)
{
    return Load(engine::Weak<ScreenCatalogue>(this), std::move(reference));
}

long ScreenCatalogue::Users(const std::string& reference) const
{
    auto it = _loaded.find(reference);
    return it == _loaded.end() ? 0 : it->second.use_count();
}

engine::Task<std::shared_ptr<const ScreenAsset>> ScreenCatalogue::Load(engine::Weak<ScreenCatalogue> self, std::string reference)
{
    co_await engine::NextFrame();
    if (!self)
        throw std::runtime_error("the screen catalogue closed while '" + reference + "' loaded");
    // Looked up after the wait, so of two requests made in the same frame the second can share the
    // entry the first has just made.
    if (auto loaded = self->_loaded[reference].lock())
        co_return loaded;
    auto build = self->_builds.find(reference);
    if (build == self->_builds.end())
        throw std::out_of_range("no screen '" + reference + "' in the catalogue");
    auto asset = std::make_shared<const ScreenAsset>(reference, build->second);
    self->_loaded[reference] = asset;
    co_return asset;
}

} // namespace mibble::ui
