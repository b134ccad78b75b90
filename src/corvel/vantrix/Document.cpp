/*
 * Reads typed members out of a JSON object and throws DocumentError, naming the member, when one
 * is absent or of another kind. The typed readers go through Member for the lookup and through
 * Wrong for a bad kind.
 */
#include "corvel/vantrix/Document.h"

#include <limits>

namespace mibble::corvel::document {

namespace {
[[noreturn]] void Wrong(const char* name, const char* expected)
{
    throw DocumentError(std::string("configuration member \"") + name + "\" is not " + expected);
}
} // namespace

// The result points into the given object, so it is valid only while that object lives unchanged.
// A null member counts as present and is returned.
const Value& Member(const Value& object, const char* name)
{
    if (!object.is_object())
        throw DocumentError(std::string("configuration holds a non-object where \"") + name + "\" was expected");
    auto it = object.find(name);
    if (it == object.end())
        throw DocumentError(std::string("configuration member \"") + name + "\" is missing");
    return *it;
}

std::int32_t Int(const Value& object, const char* name)
{
    const auto& value = Member(object, name);
    if (!value.is_number_integer())
        Wrong(name, "an integer");
    auto number = value.get<std::int64_t>();
    // Large unsigned values are caught before the signed range test, because their 64-bit signed
    // conversion can wrap: 18446744073709551615 becomes -1, which would pass as a valid integer.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
        Wrong(name, "a 32-bit integer");
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        Wrong(name, "a 32-bit integer");
    return static_cast<std::int32_t>(number);
}

std::string Text(const Value& object, const char* name)
{
    const auto& value = Member(object, name);
    if (!value.is_string())
        Wrong(name, "a text");
    return value.get<std::string>();
}

std::string TextOrEmpty(const Value& object, const char* name)
{
    // Only an explicit null reads as empty; an absent member still throws in Member, and a number
    // or boolean throws in Text.
    return Member(object, name).is_null() ? std::string() : Text(object, name);
}

bool Bool(const Value& object, const char* name)
{
    const auto& value = Member(object, name);
    if (!value.is_boolean())
        Wrong(name, "a boolean");
    return value.get<bool>();
}

float Number(const Value& object, const char* name, bool nullable)
{
    const auto& value = Member(object, name);
    if (nullable && value.is_null())
        return 0;
    if (!value.is_number())
        Wrong(name, "a number");
    return value.get<float>();
}

const Value& Objects(const Value& object, const char* name)
{
    const auto& value = Member(object, name);
    if (!value.is_array())
        Wrong(name, "an array");
    // Checks all elements up front, so callers can build from the array without testing for
    // objects. An empty array is accepted.
    for (const auto& element : value)
        if (!element.is_object())
            Wrong(name, "an array of objects");
    return value;
}

const Value& Object(const Value& object, const char* name)
{
    const auto& value = Member(object, name);
    if (!value.is_object())
        Wrong(name, "an object");
    return value;
}

} // namespace mibble::corvel::document
