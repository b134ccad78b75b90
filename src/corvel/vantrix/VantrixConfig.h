// The outcome of one activation: every parameter by key, with its selected value. Never changed afterwards.
#pragma once
#include "corvel/vantrix/Parameter.h"

#include <map>
#include <string>
#include <vector>

namespace mibble::corvel {

class VantrixConfig {
public:
    // Throws document::DocumentError for two parameters of one key.
    explicit VantrixConfig(std::vector<Parameter> parameters);

    // A key the configuration lacks gives the integer 0.
    ParameterVariant GetValue(const std::string& key) const;
    bool HasValue(const std::string& key) const { return _parametersMap.contains(key); }

private:
    std::map<std::string, Parameter> _parametersMap;
};

} // namespace mibble::corvel
