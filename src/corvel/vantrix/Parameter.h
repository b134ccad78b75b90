// A remote parameter: its default, its values per condition, and the value selected for this install.
#pragma once
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <string>

namespace mibble::corvel {

// A selected value read as the app's kinds; a value that does not convert gives false, "", or 0.
class ParameterVariant {
public:
    explicit ParameterVariant(engine::json::Value value) : _value(std::move(value)) {}

    const engine::json::Value& Value() const { return _value; }
    bool BoolValue() const;
    std::string StringValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;

private:
    engine::json::Value _value;
};

struct ParameterValueByCondition {
    explicit ParameterValueByCondition(const engine::json::Value& data);
    engine::json::Value Value;
    std::int32_t ConditionId;
};

class Parameter {
public:
    // Throws document::DocumentError for a malformed entry or a repeated condition id.
    explicit Parameter(const engine::json::Value& data);

    void SelectValueVariant(engine::json::Value value) { SelectedVariant = ParameterVariant(std::move(value)); }

    std::int32_t Id;
    std::string Key;
    engine::json::Value DefaultValue;
    std::string Description;
    std::map<std::int32_t, ParameterValueByCondition> ValuesByConditions;
    ParameterVariant SelectedVariant;
};

} // namespace mibble::corvel
