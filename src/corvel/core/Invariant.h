// Culture-free text forms of numbers and letter case, so every device writes and compares the same way.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mibble::corvel {

// The shortest text that reads back to the same number, with "." as the separator.
std::string NumberText(double value);
std::string NumberText(float value);
std::optional<double> ParseReal(std::string_view text);
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::string LowerAscii(std::string_view text);

std::int64_t UnixMilliseconds(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point FromUnixMilliseconds(std::int64_t milliseconds);

} // namespace mibble::corvel
