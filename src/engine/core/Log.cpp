#include "engine/core/Log.h"

#include <cstdio>

namespace mibble::engine {

namespace {
Log::Sink& CurrentSink()
{
    static Log::Sink sink = [](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    };
    return sink;
}
} // namespace

Log::Sink Log::SetSink(Sink sink)
{
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (auto& sink = CurrentSink())
        sink(level, message);
}

} // namespace mibble::engine
