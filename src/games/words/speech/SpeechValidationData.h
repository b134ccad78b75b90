// The texts that count as a word when heard, per word, as remote configuration lists them under
// "speechValidationVariants".
#pragma once
#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace mibble::games::words {

struct SpeechValidationData {
    std::string LevelId;
    std::vector<std::string> WordsVariationsSet;
};

// The remote text as a list of records; its keys match whatever their case. Throws on a
// text that is not such a list; an empty text is no list at all.
std::vector<SpeechValidationData> ParseSpeechValidation(const std::string& text);

} // namespace mibble::games::words
