/*
 * Turns the remote text of word variants into records, one for each list entry and in the same
 * order. Blank text and a JSON null both give an empty list, while a wrong shape throws, which
 * SpeechRecognizer's constructor catches and logs.
 */
#include "games/words/speech/SpeechValidationData.h"

#include <algorithm>
#include <cctype>

namespace mibble::games::words {

namespace {

bool SameKey(const std::string& key, const char* name)
{
    return std::ranges::equal(key, std::string_view(name), [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

} // namespace

std::vector<SpeechValidationData> ParseSpeechValidation(const std::string& text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    auto json = engine::json::Value::parse(text);
    if (json.is_null())
        return {};
    if (!json.is_array())
        throw engine::json::JsonError("speechValidationVariants", "not a list");
    std::vector<SpeechValidationData> list;
    for (const auto& item : json) {
        if (!item.is_object())
            throw engine::json::JsonError("speechValidationVariants", "an entry is not an object");
        SpeechValidationData data;
        // Other keys are skipped, and a missing key or a null set of variants leaves its field
        // empty. If two keys differ only in case, the later one overwrites the earlier.
        for (const auto& [key, value] : item.items()) {
            if (SameKey(key, "LevelId"))
                data.LevelId = value.get<std::string>();
            else if (SameKey(key, "WordsVariationsSet") && !value.is_null())
                data.WordsVariationsSet = value.get<std::vector<std::string>>();
        }
        list.push_back(std::move(data));
    }
    return list;
}

} // namespace mibble::games::words
