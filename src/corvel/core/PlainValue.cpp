/*
 * Converts PlainValue to JSON, to display text and back from JSON, and implements the ordered
 * Params map on top of that. ToJson and ToText visit the variant and differ on purpose: an
 * enumeration becomes its integer in one and its name in the other. The way back is narrower,
 * since FromJson sees only JSON kinds, so a stored date returns as text and a stored enumeration
 * as a 64-bit integer.
 */
#include "corvel/core/PlainValue.h"

#include "corvel/core/Invariant.h"

#include <fmt/chrono.h>

namespace mibble::corvel {

using engine::json::Value;

namespace {
std::string IsoText(const DateValue& date)
{
    // Flooring, unlike a truncating cast, keeps the milliseconds between 0 and 999 for times
    // before 1970: one millisecond before the epoch is 23:59:59 and .999, not second 0 with -1.
    auto seconds = std::chrono::floor<std::chrono::seconds>(date.time);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", seconds, ms);
}
} // namespace

// Items become JSON at once, so an enumeration inside a list is already its integer, and ToText on
// the list shows the number instead of the name.
PlainValue List(const std::vector<PlainValue>& items)
{
    auto array = Value::array();
    for (const auto& item : items)
        array.push_back(ToJson(item));
    return array;
}

Value ToJson(const PlainValue& value)
{
    return std::visit(
        [](const auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, EnumValue>)
                return v.value;
            else if constexpr (std::is_same_v<T, DateValue>)
                return IsoText(v);
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(*ParseReal(NumberText(v)));
            else
                return Value(v);
        },
        value);
}

std::string ToText(const PlainValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return NumberText(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, EnumValue>)
                return v.name;
            else if constexpr (std::is_same_v<T, DateValue>)
                return IsoText(v);
            else if (v.is_string())
                return v.template get<std::string>();
            else
                return v.dump();
        },
        value);
}

PlainValue FromJson(const Value& json)
{
    if (json.is_null())
        return std::monostate{};
    if (json.is_boolean())
        return json.get<bool>();
    // Integers are tested before floats, and come back as 64-bit even if they were stored from a
    // 32-bit value. Since equality also compares the variant's kind, such a value does not equal
    // its original.
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_number_float())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    return json;
}

Params::Params(std::initializer_list<std::pair<std::string, PlainValue>> entries)
{
    for (const auto& [name, value] : entries)
        Set(name, value);
}

void Params::Set(const std::string& name, PlainValue value)
{
    for (auto& entry : _entries)
        if (entry.first == name) {
            // Replacing in place keeps the name's first position: setting a, b, then a again
            // leaves the order a, b.
            entry.second = std::move(value);
            return;
        }
    _entries.emplace_back(name, std::move(value));
}

// The pointer refers into the entry vector, so a later Set that adds a name can invalidate it.
const PlainValue* Params::Find(const std::string& name) const
{
    for (const auto& entry : _entries)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

Value Params::ToJson() const
{
    auto object = Value::object();
    // The namespace is spelled out because the member ToJson hides the free function of that name.
    for (const auto& [name, value] : _entries)
        object[name] = corvel::ToJson(value);
    return object;
}

Params Params::FromJson(const Value& object)
{
    Params params;
    // Keys in a JSON object are unique, so entries are appended without Set's search for
    // duplicates. Anything but an object gives empty Params.
    if (object.is_object())
        for (auto it = object.begin(); it != object.end(); ++it)
            params._entries.emplace_back(it.key(), corvel::FromJson(it.value()));
    return params;
}

} // namespace mibble::corvel
