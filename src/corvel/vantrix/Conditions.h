// Conditions pick a parameter's value by targeting rules, the highest priority first.
#pragma once
#include "corvel/vantrix/Checkers.h"
#include "corvel/vantrix/Parameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mibble::corvel {

// One parsed targeting rule. It holds no parameter values itself: those sit in each Parameter,
// filed under this rule's Id.
class Condition {
public:
    explicit Condition(const engine::json::Value& data);
    bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const { return _conditionsChecker.IsFit(deviceProps, userProps); }

    std::int32_t Id;
    std::string Name;
    std::int32_t Priority;

private:
    ConditionsChecker _conditionsChecker;
};

class ConditionsResolver {
public:
    ConditionsResolver(const engine::json::Value& conditionsData, const DeviceProps& deviceProps, const UserProps& userProps);
    void ResolveConditions(std::vector<Parameter>& parameters) const;

private:
    // Sorted by falling Priority in the constructor; ResolveConditions takes the first match and
    // depends on that order.
    std::vector<Condition> _conditions;
    // Both are references, so the objects must outlive the resolver, and a resolve sees their
    // state at that moment.
    const DeviceProps& _deviceProps;
    const UserProps& _userProps;
};

} // namespace mibble::corvel
