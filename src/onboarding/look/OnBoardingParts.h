// The look every onboarding screen shares: a painted meadow around a centred cream column (the portrait phone the
// parent holds, on any window), pill buttons, the header with back, progress and skip, titles and Mibble.
#pragma once
#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <string>

namespace mibble::engine {
class Animator;
class Container;
class Button;
class Label;
class Node;
class Picture;
class TweenRunner;
} // namespace mibble::engine

namespace mibble::ui {
struct ScreenKit;
namespace components {
class AnimateButton;
}
} // namespace mibble::ui

namespace mibble::onboarding {

// Canvas units of the column, 720 tall on every window.
inline constexpr float kColumnWidth = 440;

struct Pill {
    engine::Button& button;
    ui::components::AnimateButton& animate;
    engine::Picture& plate;
    engine::Label& text;
};

struct Header {
    ui::components::AnimateButton* back = nullptr;
    ui::components::AnimateButton* skip = nullptr;
    engine::Picture* progressFill = nullptr;
    engine::Node* progressTrack = nullptr;
};

enum class WithBack { No, Yes };
enum class WithSkip { No, Yes };

struct ScreenLook {
    const ui::ScreenKit& kit;
    engine::TweenRunner& tweens;
};

// The look as a screen's container holds it.
ScreenLook LookOf(engine::Container& container, const char* asker);
// A caption that is pressed like a button, for the quieter choices ("Set up later", "Not now").
ui::components::AnimateButton& AddTextButton(engine::Node& parent, const ScreenLook& look, const std::string& name, const std::string& caption,
    glm::vec2 offset);

// The scene every screen of the first run stands on.
constexpr const char* kScreenBackdrop = "meadow";

// The screen's root, named after its class, filling the canvas, with the meadow and the column; gives the column.
engine::Node& AddScreenColumn(engine::Node& parent, const ScreenLook& look, const std::string& name);
// A rounded button with a caption, `size` canvas units, placed at `offset` from the column's bottom centre.
Pill AddPill(engine::Node& parent, const ScreenLook& look, const std::string& name, const std::string& caption, glm::vec2 offset,
    glm::vec2 size, engine::Color plate, engine::Color ink);
// Back arrow at the left, the progress bar between, and "Skip" at the right, along the column's top.
Header AddHeader(engine::Node& column, const ScreenLook& look, WithBack back, WithSkip skip);
// A centred, wrapping caption whose top is `top` units below the column's top.
engine::Label& AddCaption(engine::Node& column, const ScreenLook& look, const std::string& name, const std::string& text, float top,
    float height, float size, engine::Color color);
// Mibble standing with its feet `feet` units below the column's top.
engine::Animator& AddColumnMibble(engine::Node& column, const ScreenLook& look, float feet, float height);

} // namespace mibble::onboarding
