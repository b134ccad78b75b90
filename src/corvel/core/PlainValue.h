// The values that events and properties carry: plain kinds, plus enumerations, dates and lists from the games.
#pragma once
#include "engine/json/Record.h"

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mibble::corvel {

// An enumeration travels as its integer and is shown by its name.
struct EnumValue {
    std::string name;
    std::int64_t value = 0;
    bool operator==(const EnumValue&) const = default;
};

// A calendar moment; travels as ISO 8601 text in UTC.
struct DateValue {
    std::chrono::system_clock::time_point time;
    bool operator==(const DateValue&) const = default;
};

using PlainVariant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, EnumValue,
                                  DateValue, engine::json::Value>;

// Monostate is an absent value. A JSON value holds lists and whatever was read back from storage. A literal text
// is a text: the variant alone could not choose between text and JSON for it.
struct PlainValue : PlainVariant {
    using PlainVariant::PlainVariant;
    PlainValue() = default;
    PlainValue(const char* text) : PlainVariant(std::string(text)) {}
    bool operator==(const PlainValue& other) const { return static_cast<const PlainVariant&>(*this) == other; }
};

template <engine::json::DeclaredEnum E> EnumValue Enum(E value)
{
    return {std::string(engine::json::EnumName(value)), static_cast<std::int64_t>(value)};
}

// A list of values of any of the kinds above, sent as an array.
PlainValue List(const std::vector<PlainValue>& items);

engine::json::Value ToJson(const PlainValue& value);
// The text form the logs and text-only SDKs use: booleans as "True"/"False", numbers in invariant form.
std::string ToText(const PlainValue& value);
PlainValue FromJson(const engine::json::Value& json);

// A map from name to value that keeps the order in which names were first set.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<std::string, PlainValue>> entries);

    void Set(const std::string& name, PlainValue value);
    const PlainValue* Find(const std::string& name) const;
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Params&) const = default;

    engine::json::Value ToJson() const;
    static Params FromJson(const engine::json::Value& object);

private:
    std::vector<std::pair<std::string, PlainValue>> _entries;
};

} // namespace mibble::corvel
