// Suggestion chips inside reply texts, and the cleaning that leaves only what the mascot says. Every scan is
// linear: replies come from outside and may be large or hostile.
#pragma once
#include "services/assistant/AssistantRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace mibble::services::assistant {

// Every suggestion found: the array from the first "[" that has "emoji": and then "content": after it, to the
// last "]" after those; else every "{...}" with no "}" inside. Any that does not parse costs them all, logged.
std::vector<Suggestion> ExtractSuggestions(std::string_view text);

// The text without suggestions, quote and fence marks, trimmed of line feeds, carriage returns and blanks.
std::string ClearString(std::string_view text);

// Form encoding: a blank becomes "+", bytes other than letters, digits and "-_.!*()" become "%XX".
std::string UrlEncode(std::string_view text);

} // namespace mibble::services::assistant
