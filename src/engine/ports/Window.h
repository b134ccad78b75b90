// The window and what the system tells about it: touches, mouse, keys, text, focus, size and quitting.
#pragma once
#include "engine/ports/Display.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace mibble::engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// A finger or the mouse, in window pixels from the top left. The mouse has id -1.
struct PointerEvent {
    int id = -1;
    PointerPhase phase = PointerPhase::Down;
    float x = 0, y = 0;
};
struct WheelEvent {
    float dx = 0, dy = 0;
    float x = 0, y = 0;
};
struct KeyEvent {
    std::string key; // "Backspace", "Return", "Left", "Right", "Escape", "F1", ...
    bool down = true;
};
struct TextEvent {
    std::string utf8;
};
struct FocusEvent {
    bool focused = true;
};
struct MinimizeEvent {
    bool minimized = true;
};
struct ResizeEvent {
    Size size;
};
struct QuitEvent {};

using WindowEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, FocusEvent, MinimizeEvent, ResizeEvent, QuitEvent>;

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual std::vector<WindowEvent> PollEvents() = 0;
    // Blocks until the system has something to tell or `seconds` have passed; the next poll then takes it.
    virtual void WaitForEvents(double seconds) = 0;
    virtual Size LogicalSize() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The picture the system shows for the window; systems without one ignore it.
    virtual void SetIcon(const Image& /*icon*/) {}
    // Raises the on-screen keyboard where the system has one, and starts text input.
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
};

} // namespace mibble::engine
