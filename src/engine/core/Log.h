// Engine-wide log. The app decides where lines go (stderr, the driver's capture); engine code only writes.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace mibble::engine {

enum class LogLevel { Verbose, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Returns the previous sink so that a caller can restore it.
    static Sink SetSink(Sink sink);
    static void Write(LogLevel level, std::string_view message);

    template <typename... A> static void Verbose(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Verbose, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A> static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A> static void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A> static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }
};

} // namespace mibble::engine
