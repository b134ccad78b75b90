// The look in one place: palette, tints for cards, corner radii, shadows and type sizes, in canvas units of a
// 720-unit-tall screen.
#pragma once
#include "engine/render/Color.h"

#include <glm/vec2.hpp>

namespace mibble::ui::theme {

namespace colors {
inline constexpr engine::Color Ink = engine::Color::Hex(0x3A3160);
inline constexpr engine::Color Cream = engine::Color::Hex(0xFFF8EC);
inline constexpr engine::Color Sky = engine::Color::Hex(0xBDE8FF);
inline constexpr engine::Color Leaf = engine::Color::Hex(0x7CCB6B);
inline constexpr engine::Color Sun = engine::Color::Hex(0xFFC93C);
inline constexpr engine::Color Coral = engine::Color::Hex(0xFF7A6B);
inline constexpr engine::Color Plum = engine::Color::Hex(0x8E6CF0);
inline constexpr engine::Color Teal = engine::Color::Hex(0x2FBFB0);
inline constexpr engine::Color White = engine::Color::Hex(0xFFFFFF);

// Light tints behind cards and tracks.
// Plum deep enough that white text on it reads at 4.5 to 1: buttons with words for parents.
inline constexpr engine::Color PlumDeep = engine::Color::Hex(0x7352E6);
inline constexpr engine::Color PlumTint = engine::Color::Hex(0xE4DBFC);
inline constexpr engine::Color SkyTint = engine::Color::Hex(0xE5F6FF);
inline constexpr engine::Color LeafTint = engine::Color::Hex(0xD9F0D3);
inline constexpr engine::Color SunTint = engine::Color::Hex(0xFFEDB8);
inline constexpr engine::Color CoralTint = engine::Color::Hex(0xFFD6D1);
inline constexpr engine::Color Track = engine::Color::Hex(0xEDE4D3);
// A veil over what lies behind a modal.
inline constexpr engine::Color Veil = engine::Color::Hex(0x3A3160, 0.35f);
} // namespace colors

namespace radii {
// The nine-slice corners of the plates in the pack.
inline constexpr float Plate = 40;
inline constexpr float Pill = 36;
} // namespace radii

namespace shadows {
// A soft shadow sits below a plate, never to its side.
inline constexpr glm::vec2 CardOffset{0, -8};
inline constexpr engine::Color Card = engine::Color::Hex(0x3A3160, 0.14f);
inline constexpr glm::vec2 GroundOffset{0, -6};
inline constexpr engine::Color Ground = engine::Color::Hex(0x3A3160, 0.18f);
} // namespace shadows

namespace type {
inline constexpr const char* Font = "fonts/Andika-Bold.ttf";
inline constexpr float Title = 64;
inline constexpr float Heading = 40;
inline constexpr float Body = 30;
inline constexpr float Caption = 24;
} // namespace type

namespace sizes {
// What a child touches is never smaller.
inline constexpr float Touch = 96;
// Wrists rest on the bottom edge: nothing to press stands lower than this.
inline constexpr float BottomMargin = 56;
inline constexpr float ProgressBarHeight = 28;
} // namespace sizes

} // namespace mibble::ui::theme
