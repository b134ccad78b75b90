/*
 * Turns the two request bodies into JSON text. An ordered object keeps its keys as inserted, so
 * the order of the assignments is the order sent.
 */
#include "services/assistant/AssistantRecords.h"

namespace mibble::services::assistant {

namespace {
nlohmann::ordered_json Entries(const std::vector<ApiContextEntry>& entries)
{
    // Made an array up front, so an empty conversation gives [] and not null.
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : entries)
        list.push_back({{"role", entry.role}, {"content", entry.content}});
    return list;
}
// Text the user typed may hold broken UTF-8; it is sent with the broken bytes replaced.
std::string Dump(const nlohmann::ordered_json& json) { return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
} // namespace

std::string ToJson(const ApiResponseBody& body)
{
    nlohmann::ordered_json json;
    // `context` must not be null here; a default-constructed body has an empty list.
    json["context"] = Entries(*body.context);
    json["contextSetup"] = body.contextSetup;
    json["model"] = body.model;
    return Dump(json);
}

std::string ToJson(const CachedApiResponseBody& body)
{
    nlohmann::ordered_json json;
    json["context"] = Entries(body.context);
    json["contextSetup"] = body.contextSetup;
    json["model"] = body.model;
    json["appName"] = body.appName;
    json["requestKey"] = body.requestKey;
    json["langKey"] = body.langKey;
    return Dump(json);
}

} // namespace mibble::services::assistant
