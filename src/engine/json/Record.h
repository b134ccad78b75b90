// Declares once how a record or an enumeration goes to and from JSON. Use at the namespace of the type:
//   MIBBLE_RECORD(LevelProgress, levelId, stars, completed)   members named as written, in this order
//   MIBBLE_ENUM(Difficulty, Easy, Hard)                        written as its integer value
#pragma once
#include "engine/json/Json.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Applies `macro` to each argument; the nested expansions allow up to 256 of them.
#define MIBBLE_JSON_PARENS ()
// The preprocessor will not expand a macro again inside its own expansion, so the loop below
// advances one step per rescan. These nested levels exist only to force rescans; when they run out
// before the arguments do, unexpanded macro names are left in the code and it does not compile.
#define MIBBLE_JSON_EXPAND(...) MIBBLE_JSON_EXPAND3(MIBBLE_JSON_EXPAND3(MIBBLE_JSON_EXPAND3(MIBBLE_JSON_EXPAND3(__VA_ARGS__))))
#define MIBBLE_JSON_EXPAND3(...) MIBBLE_JSON_EXPAND2(MIBBLE_JSON_EXPAND2(MIBBLE_JSON_EXPAND2(MIBBLE_JSON_EXPAND2(__VA_ARGS__))))
#define MIBBLE_JSON_EXPAND2(...) MIBBLE_JSON_EXPAND1(MIBBLE_JSON_EXPAND1(MIBBLE_JSON_EXPAND1(MIBBLE_JSON_EXPAND1(__VA_ARGS__))))
#define MIBBLE_JSON_EXPAND1(...) __VA_ARGS__
#define MIBBLE_JSON_FOR_EACH(macro, ...) __VA_OPT__(MIBBLE_JSON_EXPAND(MIBBLE_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
// Handles one argument and leaves the rest for a later rescan. MIBBLE_JSON_PARENS stands between
// MIBBLE_JSON_FOR_EACH_AGAIN and its call, so the name of this macro only reappears once this
// expansion has ended. Writing "()" there directly would stop the loop after the first argument.
// __VA_OPT__ drops the tail when nothing is left.
#define MIBBLE_JSON_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(MIBBLE_JSON_FOR_EACH_AGAIN MIBBLE_JSON_PARENS(macro, __VA_ARGS__))
#define MIBBLE_JSON_FOR_EACH_AGAIN() MIBBLE_JSON_FOR_EACH_STEP

// These two rely on the parameter names `json` and `value` in the functions of MIBBLE_RECORD. The
// key is the spelling of the field, so renaming a field changes the format: an older document's
// member is then ignored and the field keeps its previous value.
#define MIBBLE_JSON_WRITE_MEMBER(field) json[#field] = value.field;
#define MIBBLE_JSON_READ_MEMBER(field) ::mibble::engine::json::detail::ReadMember(json, #field, value.field);
#define MIBBLE_JSON_ENUM_ENTRY(name) {name, #name},

// Limits the generated templates to nlohmann's basic_json types, so they serve both ordered and
// unordered documents but are no candidates for other types.
#define MIBBLE_JSON_IF_JSON(J) std::enable_if_t<nlohmann::detail::is_basic_json<J>::value, int> = 0

// The functions are found through argument-dependent lookup, hence the need to stand in the
// namespace of the type. For a field `stars`, writing becomes `json["stars"] = value.stars;` and
// reading becomes a ReadMember call that puts "stars" into the path of an error.
#define MIBBLE_RECORD(Type, ...)                                                                                       \
    template <typename J, MIBBLE_JSON_IF_JSON(J)> void to_json(J& json, const Type& value)                            \
    {                                                                                                                  \
        json = J::object();                                                                                            \
        MIBBLE_JSON_FOR_EACH(MIBBLE_JSON_WRITE_MEMBER, __VA_ARGS__)                                                    \
    }                                                                                                                  \
    template <typename J, MIBBLE_JSON_IF_JSON(J)> void from_json(const J& json, Type& value)                          \
    {                                                                                                                  \
        ::mibble::engine::json::detail::ExpectObject(json, #Type);                                                     \
        MIBBLE_JSON_FOR_EACH(MIBBLE_JSON_READ_MEMBER, __VA_ARGS__)                                                     \
    }

// MibbleEnumEntries takes a value only so that argument-dependent lookup finds the table of this
// type; the value is not used. Since the integer is what gets written, renaming an enumerator
// keeps written documents readable, while renumbering one changes what they mean.
#define MIBBLE_ENUM(Type, ...)                                                                                         \
    [[maybe_unused]] constexpr auto MibbleEnumEntries(Type)                                                            \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        return std::to_array<std::pair<Type, std::string_view>>({MIBBLE_JSON_FOR_EACH(MIBBLE_JSON_ENUM_ENTRY, __VA_ARGS__)}); \
    }                                                                                                                  \
    template <typename J, MIBBLE_JSON_IF_JSON(J)> void to_json(J& json, Type value)                                   \
    {                                                                                                                  \
        json = static_cast<std::underlying_type_t<Type>>(value);                                                       \
    }                                                                                                                  \
    template <typename J, MIBBLE_JSON_IF_JSON(J)> void from_json(const J& json, Type& value)                          \
    {                                                                                                                  \
        ::mibble::engine::json::detail::ReadEnum(json, value, #Type);                                                  \
    }

namespace mibble::engine::json {

// Holds only for an enumeration that has its MIBBLE_ENUM, since that macro supplies the table.
template <typename T>
concept DeclaredEnum = std::is_enum_v<T> && requires(T value) { MibbleEnumEntries(value); };

// The declared name of a value, or empty for a value that was not declared.
template <DeclaredEnum T> std::string_view EnumName(T value)
{
    // The table is a temporary that lives until the loop ends. The returned view outlasts it
    // because it points at a string literal. When two names share a value, the first one listed
    // wins.
    for (const auto& [entry, name] : MibbleEnumEntries(T{}))
        if (entry == value)
            return name;
    return {};
}

// The match is exact, case included.
template <DeclaredEnum T> std::optional<T> EnumFromName(std::string_view name)
{
    for (const auto& [entry, entryName] : MibbleEnumEntries(T{}))
        if (entryName == name)
            return entry;
    return std::nullopt;
}

namespace detail {

// Reads the integer value, or the name, of a declared value; anything else is an error rather than a value
// the program has no branch for.
template <typename J, DeclaredEnum T> void ReadEnum(const J& json, T& value, std::string_view type)
{
    // A string is taken as a name only: "1" is looked up among the names and not converted to a
    // number.
    if (json.is_string()) {
        auto name = json.template get<std::string>();
        if (auto found = EnumFromName<T>(name)) {
            value = *found;
            return;
        }
        ThrowMismatch(std::string("a name of ") + std::string(type), "\"" + name + "\"");
    }
    std::underlying_type_t<T> number{};
    // Read also accepts a whole real, so 1.0 counts as 1 for an integer type. Its error is
    // replaced by one that names the enumeration.
    try {
        Read(json, number);
    } catch (const JsonError&) {
        ThrowMismatch(std::string("a value of ") + std::string(type), json.type_name());
    }
    // `value` is assigned only after a match, so a failed read leaves it as it was.
    for (const auto& [entry, name] : MibbleEnumEntries(T{}))
        if (static_cast<std::underlying_type_t<T>>(entry) == number) {
            value = entry;
            return;
        }
    ThrowMismatch(std::string("a value of ") + std::string(type), std::to_string(number));
}

} // namespace detail

} // namespace mibble::engine::json
