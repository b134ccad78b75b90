// The cache name of a file: MD5 of its relative path in Base64, with "/" as "1" and "+" as "2" so it is a file name.
// Caches written by earlier versions of the app use the same names, so this must not change.
#pragma once
#include <string>
#include <string_view>

namespace mibble::content {

std::string GetHash(std::string_view relativePath);

} // namespace mibble::content
