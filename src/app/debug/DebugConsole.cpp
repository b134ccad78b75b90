/*
 * Puts itself in front of the log's current sink, keeps the newest lines in a bounded queue and
 * passes each line on. Lines can arrive on another thread, so the queue is used under _mutex, and
 * the panel draws from the copy that Lines returns. DrawPanel, called by the layer, shows the
 * corner tab or the full window depending on _open. The destructor puts the former sink back.
 */
#include "app/debug/DebugConsole.h"

#include "app/debug/ImGuiLayer.h"

#include <imgui.h>

namespace mibble::app::debug {

namespace {

// The position in this list is compared with the numeric log level in DrawPanel, so the order has
// to follow LogLevel. Choosing "Warning" sets _minimum to 2, which hides lines whose level is
// below 2.
constexpr const char* kLevels[] = {"Verbose", "Info", "Warning", "Error"};

// Verbose leaves the switch and takes the colour after it, as would a value outside the enum.
ImVec4 LevelColor(engine::LogLevel level)
{
    switch (level) {
    case engine::LogLevel::Error: return {1.0f, 0.48f, 0.42f, 1};
    case engine::LogLevel::Warning: return {1.0f, 0.79f, 0.24f, 1};
    case engine::LogLevel::Info: return {1, 1, 1, 1};
    case engine::LogLevel::Verbose: break;
    }
    return {0.74f, 0.72f, 0.82f, 1};
}

} // namespace

DebugConsole::DebugConsole(ImGuiLayer& layer, std::vector<ConsoleOption> options) : _layer(layer), _options(std::move(options))
{
    _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        {
            // Held only while the queue changes. The former sink is called after the lock has
            // ended, so a slow one does not keep the panel waiting. Once 400 lines are kept, the
            // next one pushes out the oldest.
            std::scoped_lock lock(_mutex);
            _lines.push_back({level, std::string(text)});
            if (_lines.size() > kKeptLines)
                _lines.pop_front();
        }
        if (_previous)
            _previous(level, text);
    });
    _panel = _layer.AddPanel([this] { DrawPanel(); });
}

DebugConsole::~DebugConsole() { engine::Log::SetSink(std::move(_previous)); }

std::deque<DebugConsole::Line> DebugConsole::Lines() const
{
    std::scoped_lock lock(_mutex);
    return _lines;
}

bool DebugConsole::RunOption(const std::string& name)
{
    // With duplicate names only the first option runs.
    for (auto& option : _options)
        if (option.name == name) {
            option.action();
            return true;
        }
    return false;
}

void DebugConsole::DrawPanel()
{
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const float gap = screen.y * 0.02f;
    if (!_open) {
        // A small tab in the corner opens the console without covering the game.
        ImGui::SetNextWindowPos({gap, gap});
        ImGui::SetNextWindowBgAlpha(0.75f);
        ImGui::Begin("##ConsoleTab", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
        ImGui::SetWindowFontScale(0.6f);
        if (ImGui::Button("Console"))
            _open = true;
        ImGui::End();
        return;
    }
    ImGui::SetNextWindowPos({gap, gap});
    ImGui::SetNextWindowSize({screen.x * 0.6f, screen.y - 2 * gap});
    ImGui::SetNextWindowBgAlpha(0.9f);
    // The window's close button writes false to _open, which brings the corner tab back on the
    // next draw.
    ImGui::Begin("Console", &_open, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize);
    ImGui::SetWindowFontScale(0.6f);
    if (ImGui::BeginTabBar("##Tabs")) {
        if (ImGui::BeginTabItem("Log")) {
            ImGui::SetNextItemWidth(ImGui::GetFontSize() * 7);
            ImGui::Combo("##Level", &_minimum, kLevels, IM_ARRAYSIZE(kLevels));
            ImGui::SameLine();
            if (ImGui::Button("Clear")) {
                // The lock has to end with this block, because Lines, called below, takes the same
                // mutex and a std::mutex cannot be locked twice by one thread.
                std::scoped_lock lock(_mutex);
                _lines.clear();
            }
            ImGui::BeginChild("##Lines", {0, 0}, true);
            for (const Line& line : Lines()) {
                if (int(line.level) < _minimum)
                    continue;
                ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(line.level));
                ImGui::TextWrapped("%s", line.text.c_str());
                ImGui::PopStyleColor();
            }
            // Keeps the newest line in view unless the tester has scrolled up to read.
            if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
                ImGui::SetScrollHereY(1);
            ImGui::EndChild();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Options")) {
            for (std::size_t i = 0; i < _options.size(); ++i)
                if (ImGui::Button(_options[i].name.c_str(), {-1, 0}))
                    _options[i].action();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
}

} // namespace mibble::app::debug
