// Immediate-mode developer panels drawn over the app through its own display, fed by the window's events.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/ports/Window.h"

#include <filesystem>
#include <glm/vec2.hpp>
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
    // Feeds ImGui; true when the event belongs to a panel, which then keeps it from the app.
    bool Feed(const engine::WindowEvent& event);
    bool OverPanel(float x, float y) const;
    void Draw(engine::IDisplay& display);

    engine::Engine& _engine;
    float _fontPixels;
    ImGuiContext* _context = nullptr;
    std::shared_ptr<engine::ITexture> _font;
    std::vector<Panel> _panels;
    double _elapsed = 0;
    bool _pressedSinceDraw = false;
    bool _releaseAfterDraw = false;
    // Where the panels were last drawn, in display pixels, and the fingers that went down on one.
    std::vector<std::pair<glm::vec2, glm::vec2>> _shown;
    std::vector<int> _captured;
    bool _typing = false;
    engine::Subscription _events, _frames, _overlay;
};

} // namespace mibble::app::debug
