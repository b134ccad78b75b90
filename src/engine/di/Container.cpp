/*
 * Makes singles on demand and takes them down in a fixed order. Instance records each one once its
 * make has returned, so whatever that make resolved from this container on the way stands earlier
 * in the record. Dispose walks the record backwards, and a single goes before those it was built
 * from.
 */
#include "engine/di/Container.h"

#include <cxxabi.h>
#include <fmt/format.h>

namespace mibble::engine {

namespace {
std::string Demangle(const char* name)
{
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 ? readable.get() : name;
}
} // namespace

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() { Dispose(); }

void* Container::Instance(Single& single, const std::function<void*(void*)>& cast)
{
    if (!single.instance) {
        if (single.making)
            throw MissingBinding(fmt::format("{} depends on itself", Demangle(single.type)));
        single.making = true;
        try {
            single.instance = single.make();
        } catch (...) {
            // Cleared so that a later resolve tries again instead of reporting a cycle.
            single.making = false;
            throw;
        }
        single.making = false;
        for (auto& holder : _order)
            if (holder.get() == &single)
                _made.push_back(holder);
    }
    return cast(single.instance.get());
}

void Container::Initialize()
{
    // All are made before any initialise hook runs, so a hook finds every hooked single in place.
    for (auto& single : _order)
        if (single->initializable || single->disposable)
            Instance(*single, [](void* p) { return p; });
    for (auto& single : _order)
        if (single->initializable)
            single->initializable(single->instance.get())->Initialize();
}

void Container::Dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    // A single that was never made has nothing to dispose.
    for (auto& single : _order)
        if (single->disposable && single->instance)
            single->disposable(single->instance.get())->Dispose();
    while (!_made.empty()) {
        auto last = std::move(_made.back());
        _made.pop_back();
        last->instance.reset();
    }
    _singles.clear();
    _factories.clear();
    _order.clear();
}

std::string Container::Describe(const char* type, std::string_view id, std::string_view asker) const
{
    return fmt::format("no binding for {}{}{} in container '{}'{}", Demangle(type), id.empty() ? "" : " with id ", id, _name,
                       asker.empty() ? std::string() : fmt::format(", asked by {}", asker));
}

} // namespace mibble::engine
