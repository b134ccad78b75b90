// What the assistant sends and gets back: conversation entries, the two request bodies, replies and suggestions.
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mibble::services::assistant {

struct ApiContextEntry {
    std::string role;
    std::string content;
    bool operator==(const ApiContextEntry&) const = default;
};

// The conversation and the body of a turn. Copies share one entry list, so a turn's entries reach the
// conversation it was copied from until it is given a list of its own.
struct ApiResponseBody {
    std::shared_ptr<std::vector<ApiContextEntry>> context = std::make_shared<std::vector<ApiContextEntry>>();
    std::string contextSetup;
    std::string model;
};

struct CachedApiResponseBody {
    std::vector<ApiContextEntry> context;
    std::string contextSetup;
    std::string model;
    std::string appName;
    std::string requestKey;
    std::string langKey;
};

struct Suggestion {
    std::string Emoji;
    std::string Content;
    bool operator==(const Suggestion&) const = default;
};

struct Response {
    std::string Content;
    std::int64_t TotalTokeUsage = 0;
    std::vector<Suggestion> Suggestions;
};

// A remote text per language.
struct LanguageString {
    std::string Language;
    std::string Text;
};

struct AssistantResponseReceived {
    std::int64_t responseCount = 0;
};

// Compact JSON with the keys in the order the service expects.
std::string ToJson(const ApiResponseBody& body);
std::string ToJson(const CachedApiResponseBody& body);

} // namespace mibble::services::assistant
