#include "utils/misc/NodeSearch.h"

namespace mibble::utils {

// Recurses through the children in order. An inactive node hides its whole subtree, even an active
// match within it.
engine::Node* GetChildObject(engine::Node& from, std::string_view name)
{
    if (!from.ActiveSelf())
        return nullptr;
    if (from.Name() == name)
        return &from;
    for (const auto& child : from.Children())
        if (auto* found = GetChildObject(*child, name))
            return found;
    return nullptr;
}

} // namespace mibble::utils
