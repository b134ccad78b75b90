/*
 * Evaluates targeting rules against an install's properties and event counters. ConditionsChecker
 * builds its checkers from JSON through its Setup methods and later asks them in turn, stopping at
 * the first that fails. A segment merges device and user properties, picks one by name, converts
 * it and the condition values to the segment's type and hands them to the matching Test method; a
 * performed event feeds its counter to the numeric one. The Test methods share Compare for
 * equality and order. Nothing here catches exceptions, so a malformed rule throws while loading
 * and an oversized version component throws out of IsFit.
 */
#include "corvel/vantrix/Checkers.h"

#include "corvel/core/Invariant.h"
#include "corvel/vantrix/Document.h"

#include <algorithm>
#include <array>
#include <regex>
#include <stdexcept>

namespace mibble::corvel {

using engine::json::Value;

namespace {

// Equality looks at all the values, while the order operators look only at order, the sign the
// caller worked out against the first value. With p = 5 and values {3, 5}, "=" is true, and "<" is
// false because comparing 5 with 3 gave order 1. An unknown operator is false.
template <typename T> bool Compare(const T& p, const std::string& op, const std::vector<T>& values, int order)
{
    if (op == "=")
        return std::find(values.begin(), values.end(), p) != values.end();
    if (op == "!=")
        return std::find(values.begin(), values.end(), p) == values.end();
    if (op == "<")
        return order < 0;
    if (op == "<=")
        return order <= 0;
    if (op == ">")
        return order > 0;
    if (op == ">=")
        return order >= 0;
    return false;
}

using Version = std::array<std::int32_t, 3>;

// Components compare as numbers, not as text: arrays order lexicographically, so {1, 10, 0} is
// above {1, 9, 9}.
Version ReadVersion(const std::string& text)
{
    auto normal = BaseConditionChecker::GetCorrectVersionString(text);
    Version version{};
    std::size_t at = 0;
    for (auto& part : version) {
        // The normalized text has exactly two dots, so the search for the third part gives npos,
        // and substr clamps the huge length to the end of the text.
        auto dot = normal.find('.', at);
        auto piece = normal.substr(at, dot - at);
        auto number = ParseInteger(piece);
        if (!number || *number > INT32_MAX)
            throw std::out_of_range("version component " + piece + " is too large");
        part = static_cast<std::int32_t>(*number);
        at = dot + 1;
    }
    return version;
}

// What a segment compares: a property value or a condition value.
using Prop = PlainValue;

std::optional<std::string> TextOf(const Prop& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    if (auto* json = std::get_if<Value>(&value); json && (json->is_object() || json->is_array()))
        return json->dump();
    return ToText(value);
}

// A boolean yields no number rather than 0 or 1, so a numeric segment on a boolean property is
// false, even with "!=".
std::optional<float> NumberOf(const Prop& value)
{
    if (std::holds_alternative<bool>(value) || std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    if (auto* i = std::get_if<std::int32_t>(&value))
        return static_cast<float>(*i);
    if (auto* l = std::get_if<std::int64_t>(&value))
        return static_cast<float>(*l);
    if (auto* f = std::get_if<float>(&value))
        return *f;
    if (auto* d = std::get_if<double>(&value))
        return static_cast<float>(*d);
    // Texts that read as numbers count as numbers.
    if (auto text = TextOf(value))
        if (auto number = ParseReal(*text))
            return static_cast<float>(*number);
    return std::nullopt;
}

} // namespace

bool BaseConditionChecker::TestNumeric(float propValue, const std::string& condition, const std::vector<float>& conditionValues)
{
    // Protects front() below. It also makes "!=" false when there are no values, where Compare
    // alone would return true.
    if (conditionValues.empty())
        return false;
    float first = conditionValues.front();
    return Compare(propValue, condition, conditionValues, propValue < first ? -1 : propValue > first ? 1 : 0);
}

bool BaseConditionChecker::TestString(const std::string& propValue, const std::string& condition, const std::vector<std::string>& conditionValues)
{
    auto p = LowerAscii(propValue);
    std::vector<std::string> values;
    for (const auto& value : conditionValues)
        values.push_back(LowerAscii(value));
    // One matching value is enough, so not_contains demands that none of them occurs. For "Blue
    // Fox" and {"fox", "cat"}, contains is true and not_contains is false.
    auto containsAny = [&] { return std::any_of(values.begin(), values.end(), [&](const auto& v) { return p.find(v) != std::string::npos; }); };
    // The order passed on is a dummy 0, because only the two equality operators get this far; "<"
    // and the other order operators fall through to false for strings.
    if (condition == "=" || condition == "!=")
        return Compare(p, condition, values, 0);
    if (condition == "contains")
        return containsAny();
    if (condition == "not_contains")
        return !containsAny();
    return false;
}

bool BaseConditionChecker::TestVersion(const std::string& propValue, const std::string& condition, const std::vector<std::string>& conditionValues)
{
    if (conditionValues.empty())
        return false;
    auto p = ReadVersion(propValue);
    std::vector<Version> values;
    // All values are parsed before anything is compared, so one oversized component throws even if
    // an earlier value would have matched.
    for (const auto& value : conditionValues)
        values.push_back(ReadVersion(value));
    return Compare(p, condition, values, p < values.front() ? -1 : p > values.front() ? 1 : 0);
}

std::string BaseConditionChecker::GetCorrectVersionString(const std::string& versionString)
{
    static const std::regex pattern(R"((\d+(\.\d+(\.\d+)?)?))");
    std::array<std::string, 3> parts{"0", "0", "0"};
    std::smatch match;
    if (std::regex_search(versionString, match, pattern)) {
        auto text = match.str(1);
        std::size_t at = 0;
        for (auto& part : parts) {
            auto dot = text.find('.', at);
            part = text.substr(at, dot - at);
            if (dot == std::string::npos)
                break;
            at = dot + 1;
        }
    }
    return parts[0] + "." + parts[1] + "." + parts[2];
}

SegmentChecker::SegmentChecker(const Value& data)
    : _id(document::Int(data, "id")),
      _valueType(document::Text(data, "type")),
      _option(document::Text(data, "option")),
      _condition(document::TextOrEmpty(data, "condition"))
{
    // The member has to be present but may be null. Null leaves _values unset, which is enough for
    // "set" and "not_set"; with another operator such a segment never fits.
    const auto& values = document::Member(data, "value");
    if (!values.is_null()) {
        if (!values.is_array())
            throw document::DocumentError("segment " + std::to_string(_id) + " has values that are not an array");
        _values = values;
    }
}

bool SegmentChecker::IsFit(const DeviceProps& dp, const UserProps& up) const
{
    // Device properties first, each replaced by a user property of the same name.
    Params props;
    for (const auto& [name, value] : dp.GetPropsDictionary())
        props.Set(name, value ? PlainValue(*value) : PlainValue());
    if (up.UserProperties())
        for (const auto& [name, value] : *up.UserProperties())
            props.Set(name, value);

    const PlainValue* prop = props.Find(_option);
    // The two presence operators come before the check on _values, because they need no condition
    // values and would otherwise be false without them.
    if (_condition == "set")
        return prop != nullptr;
    if (_condition == "not_set")
        return prop == nullptr;
    // Past this point there is a real property value and at least one condition value. The
    // dereferenced TextOf result below relies on that, since a monostate has no text.
    if (_condition.empty() || !_values || _values->empty() || !prop || std::holds_alternative<std::monostate>(*prop))
        return false;

    if (_valueType == "numeric") {
        auto p = NumberOf(*prop);
        std::vector<float> values;
        for (const auto& value : *_values) {
            auto number = NumberOf(FromJson(value));
            // One condition value that does not read as a number fails the whole segment, even
            // when another one equals the property.
            if (!number)
                return false;
            values.push_back(*number);
        }
        return p && TestNumeric(*p, _condition, values);
    }
    if (_valueType == "string" || _valueType == "version") {
        std::vector<std::string> values;
        for (const auto& value : *_values)
            values.push_back(TextOf(FromJson(value)).value_or(""));
        auto p = *TextOf(*prop);
        return _valueType == "string" ? TestString(p, _condition, values) : TestVersion(p, _condition, values);
    }
    return false;
}

PerformedEventChecker::PerformedEventChecker(const Value& data)
    : _id(document::Int(data, "id")),
      _eventName(document::Text(data, "name")),
      _eventCountValue(document::Int(data, "count")),
      _condition(document::TextOrEmpty(data, "condition"))
{
}

bool PerformedEventChecker::IsFit(const UserProps& up) const
{
    const auto* counters = up.EventCounters() ? &*up.EventCounters() : nullptr;
    // Without counters this is a default iterator that must not be compared or dereferenced;
    // counted tests the pointer first, and the last line is reached only when counted is true.
    auto it = counters ? counters->find(_eventName) : decltype(counters->end()){};
    bool counted = counters && it != counters->end();
    // An event without a counter passes only "not_set". It is not treated as tracked 0 times, so
    // "=" with a count of 0 is false for it.
    if (_condition == "not_set")
        return !counted;
    if (_condition.empty() || !counted)
        return false;
    // The tracked count is the left operand: with a counter of 5, a count of 3 and ">=", this
    // tests 5 >= 3 and fits.
    return TestNumeric(static_cast<float>(it->second), _condition, {static_cast<float>(_eventCountValue)});
}

// Appends to the segments already there, so a second call adds rules instead of replacing them.
// The elements have to be objects, or the SegmentChecker constructor throws.
void ConditionsChecker::SetupSegmentsCheckers(const Value& segmentsData)
{
    for (const auto& segment : segmentsData)
        _segments.emplace_back(segment);
}

void ConditionsChecker::SetupPerformedEventCheckers(const Value& performedEventsData)
{
    for (const auto& event : performedEventsData)
        _performedEvents.emplace_back(event);
}

bool ConditionsChecker::IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const
{
    return std::all_of(_segments.begin(), _segments.end(), [&](const auto& s) { return s.IsFit(deviceProps, userProps); })
        && std::all_of(_performedEvents.begin(), _performedEvents.end(), [&](const auto& e) { return e.IsFit(userProps); });
}

} // namespace mibble::corvel
