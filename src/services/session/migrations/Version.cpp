/*
 * Turns free text into three numeric parts, and those into a comparable Version.
 */
#include "services/session/migrations/Version.h"

#include <regex>
#include <sstream>
#include <vector>

namespace mibble::services::session {

std::string Version::GetCorrectVersionString(const std::string& versionString)
{
    std::vector<std::string> parts { "0", "0", "0" };
    static const std::regex pattern(R"((\d+(\.\d+(\.\d+)?)?))");
    std::smatch match;
    if (std::regex_search(versionString, match, pattern)) {
        std::istringstream pieces(match.str());
        std::string piece;
        // Parts without a piece keep their "0": "1.2" fills two and gives "1.2.0".
        for (std::size_t i = 0; i < parts.size() && std::getline(pieces, piece, '.'); ++i)
            parts[i] = piece;
    }
    return parts[0] + "." + parts[1] + "." + parts[2];
}

Version Version::Parse(const std::string& versionString)
{
    Version version;
    char dot = 0;
    // Normalising first means build is read too, while revision stays -1: "2.10.4" gives 2, 10, 4,
    // -1.
    std::istringstream(GetCorrectVersionString(versionString)) >> version.major >> dot >> version.minor >> dot >> version.build;
    return version;
}

} // namespace mibble::services::session
