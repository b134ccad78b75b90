/*
 * Chooses parameter values by targeting rules. The resolver parses the conditions and sorts them
 * once, then walks that order for each parameter and selects the value of the first condition that
 * both has one for the parameter and fits the install.
 */
#include "corvel/vantrix/Conditions.h"

#include "corvel/vantrix/Document.h"

#include <algorithm>

namespace mibble::corvel {

Condition::Condition(const engine::json::Value& data)
    : Id(document::Int(data, "id")), Name(document::Text(data, "name")), Priority(document::Int(data, "priority"))
{
    _conditionsChecker.SetupSegmentsCheckers(document::Objects(data, "segments"));
    _conditionsChecker.SetupPerformedEventCheckers(document::Objects(data, "performed_events"));
}

ConditionsResolver::ConditionsResolver(const engine::json::Value& conditionsData, const DeviceProps& deviceProps, const UserProps& userProps)
    : _deviceProps(deviceProps), _userProps(userProps)
{
    for (const auto& data : conditionsData)
        _conditions.emplace_back(data);
    // Equal priorities keep their document order.
    std::stable_sort(_conditions.begin(), _conditions.end(), [](const auto& a, const auto& b) { return a.Priority > b.Priority; });
}

void ConditionsResolver::ResolveConditions(std::vector<Parameter>& parameters) const
{
    for (auto& parameter : parameters)
        for (const auto& condition : _conditions) {
            auto value = parameter.ValuesByConditions.find(condition.Id);
            // The lookup comes first, so targeting is evaluated only for conditions this parameter
            // has a value for. If priority 10 has no entry here and priority 5 has one and fits,
            // priority 5 wins.
            if (value != parameter.ValuesByConditions.end() && condition.IsFit(_deviceProps, _userProps)) {
                parameter.SelectValueVariant(value->second.Value);
                // Without this, a fitting condition of lower priority would overwrite the choice.
                break;
            }
        }
}

} // namespace mibble::corvel
