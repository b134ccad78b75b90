/*
 * Loads the settings file into a map of text values and checks it on the way, so a Settings object
 * is returned only when every entry passed. Load picks out addresses by their key, takes them
 * apart with HostOf and asks IsLoopback whether plain http is allowed.
 */
#include "app/options/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace mibble::app {

namespace {

// "apiUrl" is an address key; "Url" alone is not, as something must stand before the suffix.
bool IsAddressKey(const std::string& key) { return key.size() > 3 && key.ends_with("Url"); }

std::string HostOf(const std::string& address)
{
    static const std::regex form(R"(^(https?)://(\[[0-9a-fA-F:]+\]|[A-Za-z0-9.-]+)(:[0-9]{1,5})?/?$)");
    std::smatch m;
    if (!std::regex_match(address, m, form))
        return {};
    return m[2].str();
}

} // namespace

bool Settings::IsLoopback(const std::string& address)
{
    std::string host = HostOf(address);
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

Settings Settings::Load(const std::filesystem::path& file)
{
    Settings settings;
    std::ifstream in(file);
    // A file that exists but does not open is an error; only a missing one means empty settings.
    if (!in) {
        if (std::filesystem::exists(file))
            throw std::invalid_argument("cannot read the settings file " + file.string());
        return settings;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        // Gives just the byte position, because the parser's own message can quote the file's
        // text, and that may hold keys.
        throw std::invalid_argument("the settings file " + file.string() + " is not JSON (byte " + std::to_string(e.byte) + ")");
    }
    if (!json.is_object())
        throw std::invalid_argument("the settings file " + file.string() + " must hold one JSON object");
    for (auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw std::invalid_argument("setting '" + key + "' must be text");
        std::string text = value.get<std::string>();
        // An empty address is let through and stored as "".
        if (IsAddressKey(key) && !text.empty()) {
            if (HostOf(text).empty())
                throw std::invalid_argument("setting '" + key + "' must be a scheme and host without path, such as https://example.org");
            if (text.starts_with("http://") && !IsLoopback(text))
                throw std::invalid_argument("setting '" + key + "' must use https, or plain http only to this machine");
            while (text.ends_with('/'))
                text.pop_back();
        }
        settings._values[key] = text;
    }
    return settings;
}

std::string Settings::Get(const std::string& key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

} // namespace mibble::app
