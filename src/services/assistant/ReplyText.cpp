/*
 * Splits an assistant reply into suggestions and spoken text. Two scanners find the suggestions as
 * character spans, one looking for a whole array and one for separate objects in braces.
 * ExtractSuggestions parses what they find, while ClearString cuts the same spans out and then
 * strips leftover marks, so a change to a scanner alters both results. UrlEncode stands apart and
 * needs neither.
 */
#include "services/assistant/ReplyText.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace mibble::services::assistant {

namespace {

struct Span {
    std::size_t begin;
    std::size_t end;   // one past the last character
};

std::optional<Span> SuggestionArray(std::string_view text)
{
    auto open = text.find('[');
    if (open == std::string_view::npos)
        return std::nullopt;
    // The key is matched exactly, in lower case and with the colon right behind it. An array
    // written otherwise is left to the scan for single objects.
    auto emoji = text.find("\"emoji\":", open + 1);
    if (emoji == std::string_view::npos)
        return std::nullopt;
    // 8 is the length of the emoji key with its quotes and colon, and 10 below that of the content
    // key.
    auto content = text.find("\"content\":", emoji + 8);
    if (content == std::string_view::npos)
        return std::nullopt;
    auto close = text.rfind(']');
    // The last bracket must come after the content key; one that closes earlier, as in a reply cut
    // off in the middle, gives no array.
    if (close == std::string_view::npos || close < content + 10)
        return std::nullopt;
    return Span{open, close + 1};
}

// Each "{", at least one character that is not "}", and the "}" that ends it.
std::vector<Span> SuggestionObjects(std::string_view text)
{
    std::vector<Span> found;
    std::size_t at = 0;
    while ((at = text.find('{', at)) != std::string_view::npos) {
        auto close = text.find('}', at + 1);
        // No "}" from here on means that no later "{" can be closed either, so stopping loses
        // nothing and keeps the scan linear.
        if (close == std::string_view::npos)
            break;
        if (close == at + 1) {
            // Skips an empty "{}" by going on from its closing brace.
            at = close;
            continue;
        }
        found.push_back({at, close + 1});
        at = close + 1;
    }
    return found;
}

// Suggestions are flat; a reply that nests deeper is refused before it costs anything.
nlohmann::json Parse(std::string_view text)
{
    // Depth is 0 at the outer bracket, 1 at an object in the list and 2 at its fields, so ordinary
    // suggestions stay well below the bound. Throwing ends the parse at once, whereas returning
    // false would only discard the value.
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > 4)
            throw std::invalid_argument("suggestions nest too deeply");
        return true;
    });
}

std::string Lower(std::string text)
{
    // Takes the character as unsigned because std::tolower is undefined for negative values, which
    // bytes beyond ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Suggestion ReadSuggestion(const nlohmann::json& json)
{
    if (!json.is_object())
        throw std::invalid_argument("a suggestion is not an object");
    Suggestion suggestion;
    // Keys match in any case and unknown ones are ignored. Keys come in sorted order, so if both
    // "Emoji" and "emoji" occur, the lower-case one is read last and wins. A value that is neither
    // null nor a string throws.
    for (const auto& [key, value] : json.items()) {
        auto name = Lower(key);
        if (name == "emoji")
            suggestion.Emoji = value.is_null() ? "" : value.get<std::string>();
        else if (name == "content")
            suggestion.Content = value.is_null() ? "" : value.get<std::string>();
    }
    return suggestion;
}

// The spans must be in ascending order and must not overlap, or the length computed from `from`
// would wrap around. Cutting 2 to 5 out of "ab{x}cd" leaves "abcd".
std::string Without(std::string_view text, const std::vector<Span>& spans)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t from = 0;
    for (const auto& span : spans) {
        kept.append(text.substr(from, span.begin - from));
        from = span.end;
    }
    kept.append(text.substr(from));
    return kept;
}

// One pass, without looking again at what the cuts join together: removing "===" from "a====b"
// leaves "a=b". `what` must not be empty, or the position would never advance.
void RemoveAll(std::string& text, std::string_view what)
{
    std::string kept;
    kept.reserve(text.size());
    std::size_t from = 0, at;
    while ((at = text.find(what, from)) != std::string::npos) {
        kept.append(text, from, at - from);
        from = at + what.size();
    }
    kept.append(text, from);
    text = std::move(kept);
}

void Trim(std::string& text, char c)
{
    auto first = text.find_first_not_of(c);
    // A text made of nothing but `c` is handled apart, since substr throws for a start beyond the
    // end.
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(c) - first + 1);
}

} // namespace

std::vector<Suggestion> ExtractSuggestions(std::string_view text)
{
    std::vector<Suggestion> suggestions;
    try {
        if (auto array = SuggestionArray(text)) {
            auto json = Parse(text.substr(array->begin, array->end - array->begin));
            if (json.is_null())
                return {};
            if (!json.is_array())
                throw std::invalid_argument("the suggestions are not a list");
            // Once an array is found the scan for single objects is not run.
            for (const auto& item : json)
                suggestions.push_back(ReadSuggestion(item));
            return suggestions;
        }
        for (const auto& span : SuggestionObjects(text)) {
            auto match = text.substr(span.begin, span.end - span.begin);
            engine::Log::Info("[Assistant] suggestion match found: {}", match);
            suggestions.push_back(ReadSuggestion(Parse(match)));
        }
    } catch (const std::exception& error) {
        engine::Log::Error("[Assistant] suggestions do not parse: {}", error.what());
        return {};
    }
    return suggestions;
}

std::string ClearString(std::string_view text)
{
    std::string cleaned(text);
    if (auto array = SuggestionArray(cleaned))
        cleaned = Without(cleaned, {*array});
    // Scans the text again because cutting the array has shifted the positions.
    cleaned = Without(cleaned, SuggestionObjects(cleaned));
    RemoveAll(cleaned, "\"\"\"");
    RemoveAll(cleaned, "===");
    // Has to come before the single backticks are removed, or the word "json" would stay in the
    // spoken text.
    RemoveAll(cleaned, "```json");
    RemoveAll(cleaned, "`");
    RemoveAll(cleaned, ",,,");
    // Each mark is trimmed once, in this order: "Hi \r\n" loses the line feed, then the carriage
    // return, then the blank.
    Trim(cleaned, '\n');
    Trim(cleaned, '\r');
    Trim(cleaned, ' ');
    return cleaned;
}

std::string UrlEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')')
            encoded += static_cast<char>(c);
        else if (c == ' ')
            encoded += '+';
        else
            encoded += {'%', kHex[c >> 4], kHex[c & 15]};
    }
    return encoded;
}

} // namespace mibble::services::assistant
