// An app version of two to four numbers. A part left out orders before any given one, so 1.2 < 1.2.0.
#pragma once
#include <compare>
#include <string>

namespace mibble::services::session {

struct Version {
    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;

    auto operator<=>(const Version&) const = default;

    // Takes the first run of dotted numbers in the text and fills three parts from it, "0" where missing:
    // "ver 3" gives "3.0.0", "2.10.4 (57)" gives "2.10.4", a text without digits "0.0.0".
    static std::string GetCorrectVersionString(const std::string& versionString);
    // Reads the normalised form of any text.
    static Version Parse(const std::string& versionString);
};

} // namespace mibble::services::session
