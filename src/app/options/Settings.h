// The settings file: service addresses, keys and a CA file, all optional. Keys are never logged.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace mibble::app {

class Settings {
public:
    // A missing file is empty settings. Throws std::invalid_argument with one line on a file that does not parse,
    // a value that is not text, or an address that is not https (or plain http to loopback) with a host and no path.
    static Settings Load(const std::filesystem::path& file);

    // "" when unset.
    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const { return _values.contains(key); }
    const std::map<std::string, std::string>& All() const { return _values; }

    static bool IsLoopback(const std::string& address);

private:
    std::map<std::string, std::string> _values;
};

} // namespace mibble::app
