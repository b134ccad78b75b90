// A game's stage list from remote configuration: a JSON array of the stage enumeration's integer values.
#pragma once
#include "minigame/model/StageValue.h"

#include <optional>
#include <string>
#include <vector>

namespace mibble::minigame {

class IMiniGameStatesParser {
public:
    virtual ~IMiniGameStatesParser() = default;

    // Text that is not an array, JSON null included, gives an empty list; a value the enumeration does not
    // declare is left out.
    template <engine::json::DeclaredEnum T> std::vector<T> GetGameStates(const std::string& parametersName)
    {
        std::vector<T> states;
        for (const auto& element : Elements(parametersName))
            if (auto value = Declared<T>(element))
                states.push_back(*value);
        return states;
    }
    template <engine::json::DeclaredEnum T> std::vector<StageValue> GetStageValues(const std::string& parametersName)
    {
        std::vector<StageValue> values;
        for (T state : GetGameStates<T>(parametersName))
            values.push_back(StageValue::Of(state));
        return values;
    }

protected:
    // The array's elements; empty when the text is no array.
    virtual std::vector<engine::json::Value> Elements(const std::string& parametersName) = 0;

private:
    template <typename T> static std::optional<T> Declared(const engine::json::Value& element)
    {
        if (!element.is_number_integer())
            return std::nullopt;
        for (const auto& [entry, name] : MibbleEnumEntries(T{}))
            if (static_cast<long long>(entry) == element.get<long long>())
                return entry;
        return std::nullopt;
    }
};

} // namespace mibble::minigame
