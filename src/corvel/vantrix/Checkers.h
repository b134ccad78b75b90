// Targeting checks: segments test a device or user property, performed events test how often an event was
// tracked. A missing property, counter, value or operator makes a test false.
#pragma once
#include "corvel/core/DeviceProps.h"
#include "corvel/core/UserProps.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mibble::corvel {

class BaseConditionChecker {
public:
    static bool TestNumeric(float propValue, const std::string& condition, const std::vector<float>& conditionValues);
    // Letter case is ignored, the same on every device.
    static bool TestString(const std::string& propValue, const std::string& condition, const std::vector<std::string>& conditionValues);
    // Throws std::out_of_range for a component beyond 32 bits.
    static bool TestVersion(const std::string& propValue, const std::string& condition, const std::vector<std::string>& conditionValues);
    static std::string GetCorrectVersionString(const std::string& versionString);
};

class SegmentChecker : public BaseConditionChecker {
public:
    explicit SegmentChecker(const engine::json::Value& data);
    bool IsFit(const DeviceProps& dp, const UserProps& up) const;

private:
    std::int32_t _id;
    std::string _valueType;
    std::optional<engine::json::Value> _values;
    std::string _option;
    std::string _condition;
};

class PerformedEventChecker : public BaseConditionChecker {
public:
    explicit PerformedEventChecker(const engine::json::Value& data);
    bool IsFit(const UserProps& up) const;

private:
    std::int32_t _id;
    std::string _eventName;
    std::int32_t _eventCountValue;
    std::string _condition;
};

class ConditionsChecker {
public:
    void SetupSegmentsCheckers(const engine::json::Value& segmentsData);
    void SetupPerformedEventCheckers(const engine::json::Value& performedEventsData);
    // Every segment and every performed event fits; none at all fits every install.
    bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const;

private:
    std::vector<SegmentChecker> _segments;
    std::vector<PerformedEventChecker> _performedEvents;
};

} // namespace mibble::corvel
