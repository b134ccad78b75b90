/*
 * Converts numbers to and from text independently of the locale, lower-cases text, and maps clock
 * times to Unix milliseconds. Both parsers clean their input with Trim and then accept it whole or
 * return nullopt. What NumberText writes, ParseReal can read back, and ToJson in PlainValue.cpp
 * depends on that for floats.
 */
#include "corvel/core/Invariant.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace mibble::corvel {

namespace {
// std::from_chars accepts neither leading blanks nor a plus sign, so both are removed here: " +5 "
// becomes "5". A single plus is dropped, so "++5" still fails to parse.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

// The float instance matters: 0.1f gives "0.1", while the same value widened to double would give
// "0.10000000149011612".
template <typename T> std::string Shortest(T value)
{
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
} // namespace

std::string NumberText(double value) { return Shortest(value); }
std::string NumberText(float value) { return Shortest(value); }

std::optional<double> ParseReal(std::string_view text)
{
    text = Trim(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by other text stops the read early, so "12abc" gives nullopt instead of
    // 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    text = Trim(text);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::int64_t UnixMilliseconds(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromUnixMilliseconds(std::int64_t milliseconds)
{
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(milliseconds));
}

} // namespace mibble::corvel
