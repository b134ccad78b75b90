// Level ids come from remote configuration and end up in cache paths and server addresses.
#pragma once
#include <string>
#include <string_view>

namespace mibble::content {

// False for an id that could leave its folder or break a path: empty, ".", "..", or holding a slash, a backslash
// or a control character.
bool IsUsableLevelId(std::string_view levelId);

// Every byte but the unreserved ones as %XX, for one segment of an address.
std::string PercentEncode(std::string_view segment);

} // namespace mibble::content
