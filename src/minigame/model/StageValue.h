// A value of some game's stage enumeration, carried without its type being known to the framework.
#pragma once
#include "engine/json/Record.h"

#include <optional>
#include <string>
#include <typeindex>
#include <type_traits>

namespace mibble::minigame {

class StageValue {
public:
    template <typename E> static StageValue Of(E value)
    {
        static_assert(std::is_enum_v<E>);
        return StageValue(typeid(E), static_cast<int>(value), std::string(engine::json::EnumName(value)));
    }
    // The value, when it belongs to the enumeration E.
    template <typename E> std::optional<E> As() const
    {
        if (_type != typeid(E))
            return std::nullopt;
        return static_cast<E>(_value);
    }
    int Value() const { return _value; }
    const std::string& Name() const { return _name; }
    bool operator==(const StageValue& other) const { return _type == other._type && _value == other._value; }

private:
    StageValue(std::type_index type, int value, std::string name)
        : _type(type)
        , _value(value)
        , _name(std::move(name))
    {
    }
    std::type_index _type;
    int _value;
    std::string _name;
};

} // namespace mibble::minigame
