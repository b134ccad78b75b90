// The cache name of a file: MD5 of its relative path in Base64, with "/" as "1" and "+" as "2" so it is a file name.
// Caches written by earlier versions of the app use the same names, so this must not change.
#pragma once
#include <string>
#include <string_view>

namespace mibble::content {

std::string GetHash(std::string_view relativePath);
// The MD5 of `text` in standard Base64, before any character is replaced.
std::string Md5Base64(std::string_view text);

} // namespace mibble::content
