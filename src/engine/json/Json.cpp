/*
 * Parses JSON text and builds the errors of the JSON readers, with each holder of a bad value
 * adding its own segment to the front of the path.
 */
#include "engine/json/Json.h"

#include <fmt/format.h>

namespace mibble::engine::json {

// The base is initialised before the members, so the message is formatted while both strings are
// still whole; only then are they moved.
JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(path.empty() ? reason : fmt::format("{}: {}", path, reason)), _path(std::move(path)),
      _reason(std::move(reason))
{
}

JsonError JsonError::Within(std::string_view segment) const
{
    std::string path(segment);
    // An index joins without a dot: "[2].stars" within "levels" gives "levels[2].stars", while
    // "stars" within "[2]" gives "[2].stars".
    if (!_path.empty())
        path += (_path.front() == '[' ? "" : ".") + _path;
    return JsonError(std::move(path), _reason);
}

Value Parse(std::string_view text)
{
    try {
        return Value::parse(text);
    } catch (const nlohmann::json::exception& error) {
        detail::ThrowLibraryError(error);
    }
}

namespace detail {

void ThrowMismatch(std::string_view expected, std::string_view found)
{
    throw JsonError({}, fmt::format("expected {}, found {}", expected, found));
}

void ThrowLibraryError(const std::exception& error)
{
    // The library's messages open with a tag such as "[json.exception.parse_error.101] ", which tells a reader nothing.
    std::string_view message = error.what();
    if (message.starts_with('[')) {
        if (auto end = message.find("] "); end != std::string_view::npos)
            message.remove_prefix(end + 2);
    }
    throw JsonError({}, std::string(message));
}

} // namespace detail

} // namespace mibble::engine::json
