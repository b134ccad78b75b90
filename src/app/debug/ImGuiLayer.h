// Immediate-mode developer panels drawn over the app through its own display, fed by the window's events.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ports/Window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

struct ImGuiContext;

namespace mibble::engine {
class Engine;
class IDisplay;
class ITexture;
} // namespace mibble::engine

namespace mibble::app::debug {

class ImGuiLayer {
public:
    // `fontFile` is a TrueType file; the panels' text is drawn from it at `fontPixels`.
    ImGuiLayer(engine::Engine& engine, engine::IDisplay& display, const std::filesystem::path& fontFile, float fontPixels = 36);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Called between the frame's start and end of the panels, once per drawn frame, until the subscription dies.
    [[nodiscard]] engine::Subscription AddPanel(std::function<void()> draw);
    float FontPixels() const { return _fontPixels; }

private:
    struct Panel {
        std::shared_ptr<bool> alive;
        std::function<void()> draw;
    };
    void Feed(const engine::WindowEvent& event);
    void Draw(engine::IDisplay& display);

    engine::Engine& _engine;
    float _fontPixels;
    ImGuiContext* _context = nullptr;
    std::shared_ptr<engine::ITexture> _font;
    std::vector<Panel> _panels;
    double _elapsed = 0;
    bool _pressedSinceDraw = false;
    bool _releaseAfterDraw = false;
    engine::Subscription _events, _frames, _overlay;
};

} // namespace mibble::app::debug
