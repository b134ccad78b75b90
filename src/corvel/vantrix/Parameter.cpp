/*
 * Parses remote parameters and converts their raw JSON values to the type asked for. A parameter
 * starts on its default and keeps its per-condition values in a map by condition id, for later
 * selection. The conversions are lenient, with false, 0 or an empty text where a value has no
 * sensible reading, while parsing is strict and throws DocumentError.
 */
#include "corvel/vantrix/Parameter.h"

#include "corvel/core/Invariant.h"
#include "corvel/vantrix/Document.h"

#include <cmath>
#include <limits>

namespace mibble::corvel {

using engine::json::Value;

bool ParameterVariant::BoolValue() const
{
    if (_value.is_boolean())
        return _value.get<bool>();
    if (_value.is_number())
        return _value.get<double>() != 0;
    // Only "true", in any letter case, counts; a text such as "1" is false, although the number 1
    // is true.
    if (_value.is_string())
        return LowerAscii(_value.get<std::string>()) == "true";
    return false;
}

std::string ParameterVariant::StringValue() const
{
    if (_value.is_string())
        return _value.get<std::string>();
    if (_value.is_number_float())
        return NumberText(_value.get<double>());
    if (_value.is_number())
        return _value.dump();
    if (_value.is_boolean())
        return _value.get<bool>() ? "True" : "False";
    // Null gives an empty text; without this branch the dump below would return the word null.
    if (_value.is_null())
        return {};
    return _value.dump();
}

double ParameterVariant::DoubleValue() const
{
    if (_value.is_number())
        return _value.get<double>();
    if (_value.is_string())
        return ParseReal(_value.get<std::string>()).value_or(0);
    if (_value.is_boolean())
        return _value.get<bool>() ? 1 : 0;
    return 0;
}

std::int64_t ParameterVariant::LongValue() const
{
    // Unsigned values go first because is_number_integer is true for them too. Above the signed
    // 64-bit maximum the result is 0 rather than a wrapped negative number.
    if (_value.is_number_unsigned())
        return _value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? 0 : _value.get<std::int64_t>();
    if (_value.is_number_integer())
        return _value.get<std::int64_t>();
    if (_value.is_number_float()) {
        // Ties go to even, as the default rounding mode does.
        double rounded = std::nearbyint(_value.get<double>());
        // The upper bound is strict because 2^63 itself does not fit in 64 signed bits, and
        // casting a value out of range is undefined. NaN fails both comparisons and gives 0.
        return rounded >= -0x1p63 && rounded < 0x1p63 ? static_cast<std::int64_t>(rounded) : 0;
    }
    if (_value.is_string())
        return ParseInteger(_value.get<std::string>()).value_or(0);
    if (_value.is_boolean())
        return _value.get<bool>() ? 1 : 0;
    return 0;
}

ParameterValueByCondition::ParameterValueByCondition(const engine::json::Value& data)
    : Value(document::Member(data, "value")), ConditionId(document::Int(data, "condition_id"))
{
}

Parameter::Parameter(const engine::json::Value& data)
    : Id(document::Int(data, "id")),
      Key(document::Text(data, "key")),
      DefaultValue(document::Member(data, "value")),
      Description(document::TextOrEmpty(data, "description")),
      SelectedVariant(DefaultValue)
{
    for (const auto& entry : document::Objects(data, "conditions")) {
        ParameterValueByCondition value(entry);
        // emplace leaves an existing entry in place and reports false, so a repeated condition id
        // is rejected instead of the first value silently winning.
        if (!ValuesByConditions.emplace(value.ConditionId, value).second)
            throw document::DocumentError("parameter " + Key + " has two values for condition " + std::to_string(value.ConditionId));
    }
}

} // namespace mibble::corvel
