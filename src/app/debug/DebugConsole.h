// The on-device console for testers: the recent log, filtered by level, and the custom options of the build.
#pragma once
#include "engine/core/Log.h"
#include "engine/di/SignalBus.h"

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace mibble::app::debug {

class ImGuiLayer;

struct ConsoleOption {
    std::string name;
    std::function<void()> action;
};

class DebugConsole {
public:
    static constexpr std::size_t kKeptLines = 400;

    // Keeps every log line from now on; the lines still reach the sink that was there before.
    DebugConsole(ImGuiLayer& layer, std::vector<ConsoleOption> options);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::deque<Line> Lines() const;
    // Runs an option by name, as its button does; false when there is none.
    bool RunOption(const std::string& name);

private:
    void DrawPanel();

    ImGuiLayer& _layer;
    std::vector<ConsoleOption> _options;
    // Lines may come from the recogniser's thread.
    mutable std::mutex _mutex;
    std::deque<Line> _lines;
    engine::Log::Sink _previous;
    bool _open = false;
    int _minimum = 0;
    engine::Subscription _panel;
};

} // namespace mibble::app::debug
