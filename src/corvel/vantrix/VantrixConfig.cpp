/*
 * Moves the activated parameters into a map by key, which then answers every lookup.
 */
#include "corvel/vantrix/VantrixConfig.h"

#include "corvel/vantrix/Document.h"

namespace mibble::corvel {

VantrixConfig::VantrixConfig(std::vector<Parameter> parameters)
{
    for (auto& parameter : parameters) {
        // Copied before the move, which may empty the parameter; the error message still needs the
        // key.
        auto key = parameter.Key;
        if (!_parametersMap.emplace(key, std::move(parameter)).second)
            throw document::DocumentError("two parameters have the key " + key);
    }
}

ParameterVariant VantrixConfig::GetValue(const std::string& key) const
{
    auto it = _parametersMap.find(key);
    return it == _parametersMap.end() ? ParameterVariant(std::int32_t(0)) : it->second.SelectedVariant;
}

} // namespace mibble::corvel
