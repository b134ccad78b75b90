// JSON values to and from C++ values, with errors that say where in the document a value was wrong.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mibble::engine::json {

// Objects keep their members in the order they were written, so records read as they are declared.
using Value = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
public:
    JsonError(std::string path, std::string reason);
    // Where the bad value sits, as in "levels[2].stars"; empty for the document itself.
    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }
    // The same error seen from the value that holds this one, under a member name or an "[index]".
    JsonError Within(std::string_view segment) const;

private:
    std::string _path;
    std::string _reason;
};

Value Parse(std::string_view text);

namespace detail {

[[noreturn]] void ThrowMismatch(std::string_view expected, std::string_view found);
[[noreturn]] void ThrowLibraryError(const std::exception& error);

template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsTextMap : std::false_type {};
template <typename V, typename C, typename A> struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

template <typename J, typename T> void ReadInteger(const J& json, T& out)
{
    if (json.is_number_unsigned()) {
        auto value = json.template get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            ThrowMismatch("a smaller number", std::to_string(value));
        out = static_cast<T>(value);
        return;
    }
    if (json.is_number_integer()) {
        auto value = json.template get<std::int64_t>();
        if (!std::in_range<T>(value))
            ThrowMismatch("a number in range", std::to_string(value));
        out = static_cast<T>(value);
        return;
    }
    // Some writers put whole numbers as reals ("3.0"); those read, fractions do not.
    if (json.is_number_float()) {
        auto value = json.template get<double>();
        // 2^63 bounds what converts to int64 without undefined behaviour.
        if (value >= -0x1p63 && value < 0x1p63 && value == std::trunc(value)
            && std::in_range<T>(static_cast<std::int64_t>(value))) {
            out = static_cast<T>(value);
            return;
        }
        ThrowMismatch("a whole number", json.dump());
    }
    ThrowMismatch("a whole number", json.type_name());
}

} // namespace detail

// Reads `json` into `out`, strictly: a value of the wrong type throws JsonError with its path. Members that
// are missing or null leave record fields as they were; unknown members are ignored.
template <typename J, typename T> void Read(const J& json, T& out)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            detail::ThrowMismatch("a boolean", json.type_name());
        out = json.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        detail::ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number())
            detail::ThrowMismatch("a number", json.type_name());
        out = json.template get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string())
            detail::ThrowMismatch("a string", json.type_name());
        out = json.template get<std::string>();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        Read(json, value);
        out = std::move(value);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!json.is_array())
            detail::ThrowMismatch("an array", json.type_name());
        T values;
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                Read(json[i], values.emplace_back());
            } catch (const JsonError& error) {
                throw error.Within("[" + std::to_string(i) + "]");
            }
        }
        out = std::move(values);
    } else if constexpr (detail::IsTextMap<T>::value) {
        if (!json.is_object())
            detail::ThrowMismatch("an object", json.type_name());
        T values;
        for (auto it = json.begin(); it != json.end(); ++it) {
            try {
                Read(it.value(), values[it.key()]);
            } catch (const JsonError& error) {
                throw error.Within(it.key());
            }
        }
        out = std::move(values);
    } else {
        // Records and enumerations come here through their own from_json, and throw JsonError themselves.
        try {
            out = json.template get<T>();
        } catch (const nlohmann::json::exception& error) {
            detail::ThrowLibraryError(error);
        }
    }
}

template <typename T, typename J> T FromJson(const J& json)
{
    T value{};
    Read(json, value);
    return value;
}

template <typename T> Value ToJson(const T& value) { return Value(value); }

template <typename T> T FromText(std::string_view text) { return FromJson<T>(Parse(text)); }

namespace detail {

template <typename J> void ExpectObject(const J& json, std::string_view type)
{
    if (!json.is_object())
        ThrowMismatch(std::string("an object for ") + std::string(type), json.type_name());
}

template <typename J, typename T> void ReadMember(const J& json, const char* name, T& field)
{
    auto it = json.find(name);
    if (it == json.end())
        return;
    if (it->is_null()) {
        if constexpr (IsOptional<T>::value)
            field.reset();
        return;
    }
    try {
        Read(*it, field);
    } catch (const JsonError& error) {
        throw error.Within(name);
    }
}

} // namespace detail

} // namespace mibble::engine::json

// An empty optional is written as null, and null reads as empty.
template <typename T> struct nlohmann::adl_serializer<std::optional<T>> {
    template <typename J> static void to_json(J& json, const std::optional<T>& value)
    {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <typename J> static void from_json(const J& json, std::optional<T>& value) { mibble::engine::json::Read(json, value); }
};
