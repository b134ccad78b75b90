/*
 * Passes each line to one shared sink, which starts as stderr from warnings up and may be swapped
 * at run time.
 */
#include "engine/core/Log.h"
#include "engine/core/StderrLog.h"

#include <cstdio>

namespace mibble::engine {

namespace {
Log::Sink& CurrentSink()
{
    static Log::Sink sink = StderrLog(LogLevel::Warning);
    return sink;
}
} // namespace

Log::Sink StderrLog(LogLevel least)
{
    return [least](LogLevel level, std::string_view message) {
        // The length is passed because a string_view need not end in a null.
        if (level >= least)
            std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(message.size()), message.data());
    };
}

Log::Sink Log::SetSink(Sink sink)
{
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message)
{
    // An empty sink drops the line; calling it would throw.
    if (auto& sink = CurrentSink())
        sink(level, message);
}

} // namespace mibble::engine
