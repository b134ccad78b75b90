// Values as JSON with type tags: records, lists and maps carry a "$type" member that names their C++ type, so a
// stored value reads back only as the type it was written as. A record's own members are written as it declares
// them; its tag alone decides the type.
#pragma once
#include "engine/json/Record.h"
#include "utils/types/TypeName.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace mibble::services::saving {

namespace detail {
// These traits match only the standard templates named here. Another container, such as a set or
// an unordered map, falls through to the record branch of TypeTag, WriteTyped and ReadTyped.
template <typename T> struct IsList : std::false_type {};
template <typename T, typename A> struct IsList<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

inline constexpr const char* kType = "$type";
inline constexpr const char* kValues = "$values";
} // namespace detail

// Names that do not depend on how the standard library spells its types.
template <typename T> std::string TypeTag()
{
    // bool comes first because it is also an integral type and would otherwise be tagged as an
    // unsigned integer. The tag is built recursively: with a four-byte int, a map from strings to
    // lists of optional ints gives "Map<string,List<Nullable<int32>>>".
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_integral_v<T>)
        return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
    else if constexpr (std::is_floating_point_v<T>)
        return "float" + std::to_string(8 * sizeof(T));
    else if constexpr (detail::IsOptional<T>::value)
        return "Nullable<" + TypeTag<typename T::value_type>() + ">";
    else if constexpr (detail::IsList<T>::value)
        return "List<" + TypeTag<typename T::value_type>() + ">";
    else if constexpr (detail::IsMap<T>::value)
        return "Map<" + TypeTag<typename T::key_type>() + "," + TypeTag<typename T::mapped_type>() + ">";
    else
        return utils::QualifiedTypeName(typeid(T));
}

namespace detail {

// Map keys become JSON member names, so a key type has to be a string or an enum that EnumName can
// name.
template <typename K> std::string KeyText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::string(engine::json::EnumName(key));
}

template <typename K> K KeyFromText(const std::string& text)
{
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        // A name the enum does not know is a mismatch, never a default value. ThrowMismatch has to
        // throw here, since no return follows it.
        if (auto key = engine::json::EnumFromName<K>(text))
            return *key;
        engine::json::detail::ThrowMismatch("a name of " + TypeTag<K>(), "\"" + text + "\"");
    }
}

inline engine::json::Value Tagged(const std::string& tag)
{
    engine::json::Value json = engine::json::Value::object();
    json[kType] = tag;
    return json;
}

// The whole tag text is compared, so a "List<int32>" is refused where a "List<int64>" is expected,
// even if every number would fit.
inline void ExpectTag(const engine::json::Value& json, const std::string& tag)
{
    if (!json.is_object())
        engine::json::detail::ThrowMismatch("an object tagged " + tag, json.type_name());
    auto it = json.find(kType);
    // The test for a missing tag comes first because the iterator may not be dereferenced at the
    // end. The message shows the tag as found, whatever its JSON type.
    if (it == json.end() || !it->is_string() || it->get<std::string>() != tag)
        engine::json::detail::ThrowMismatch("the tag " + tag, it == json.end() ? std::string("no tag") : it->dump());
}

} // namespace detail

template <typename T> engine::json::Value WriteTyped(const T& value)
{
    using engine::json::Value;
    // Plain values carry no tag of their own; inside a list or map, the container's tag already
    // names their type.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_enum_v<T>) {
        return engine::json::ToJson(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteTyped(*value) : Value(nullptr);
    } else if constexpr (detail::IsList<T>::value) {
        // A list needs an object around its array to have room for the tag: the ints 1 and 2
        // become {"$type":"List<int32>","$values":[1,2]}.
        auto json = detail::Tagged(TypeTag<T>());
        Value values = Value::array();
        for (const auto& element : value)
            values.push_back(WriteTyped(element));
        json[detail::kValues] = std::move(values);
        return json;
    } else if constexpr (detail::IsMap<T>::value) {
        // Entries sit beside the tag as members of the same object: "a" mapped to 1 gives
        // {"$type":"Map<string,int32>","a":1}.
        auto json = detail::Tagged(TypeTag<T>());
        for (const auto& [key, element] : value)
            json[detail::KeyText(key)] = WriteTyped(element);
        return json;
    } else {
        auto json = detail::Tagged(TypeTag<T>());
        // The members come from the record's own ToJson and not from WriteTyped, so this function
        // adds only the outer tag.
        auto members = engine::json::ToJson(value);
        for (auto& [name, member] : members.items())
            json[name] = std::move(member);
        return json;
    }
}

// Throws engine::json::JsonError when the JSON holds another type.
template <typename T> T ReadTyped(const engine::json::Value& json)
{
    using engine::json::JsonError;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_enum_v<T>) {
        return engine::json::FromJson<T>(json);
    } else if constexpr (detail::IsOptional<T>::value) {
        // Null is settled here, before the inner read, because the inner type would look for its
        // own value or tag and not accept an empty one.
        if (json.is_null())
            return std::nullopt;
        return ReadTyped<typename T::value_type>(json);
    } else if constexpr (detail::IsList<T>::value) {
        // Checking the tag before the elements makes a list of another type fail as a whole, even
        // when it is empty.
        detail::ExpectTag(json, TypeTag<T>());
        auto values = json.find(detail::kValues);
        if (values == json.end() || !values->is_array())
            engine::json::detail::ThrowMismatch("an array of values", values == json.end() ? "nothing" : values->type_name());
        T list;
        for (std::size_t i = 0; i < values->size(); ++i) {
            try {
                list.push_back(ReadTyped<typename T::value_type>((*values)[i]));
            } catch (const JsonError& error) {
                // Each level adds its own step to the error on the way out, so a failure in the
                // third element is reported within "$values[2]".
                throw error.Within(std::string(detail::kValues) + "[" + std::to_string(i) + "]");
            }
        }
        return list;
    } else if constexpr (detail::IsMap<T>::value) {
        detail::ExpectTag(json, TypeTag<T>());
        T map;
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The tag is a member like the entries, so without this skip it would be read as a
            // key.
            if (it.key() == detail::kType)
                continue;
            try {
                // Key and value are both converted inside the try, so an unknown enum name is
                // reported under its key just as a bad value is.
                map.emplace(detail::KeyFromText<typename T::key_type>(it.key()), ReadTyped<typename T::mapped_type>(it.value()));
            } catch (const JsonError& error) {
                throw error.Within(it.key());
            }
        }
        return map;
    } else {
        // FromJson receives the object with "$type" still among its members.
        detail::ExpectTag(json, TypeTag<T>());
        return engine::json::FromJson<T>(json);
    }
}

} // namespace mibble::services::saving
