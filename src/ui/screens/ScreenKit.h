// What screen templates draw with: the display, the camera whose world the backdrops are laid in, the pack's
// pictures and files, and the typeface. Bound once per scene.
#pragma once
#include "engine/anim/Rig.h"

#include <memory>

namespace mibble::engine {
class Camera;
class IDisplay;
class IFileSystem;
class Pictures;
class Typeface;
} // namespace mibble::engine

namespace mibble::ui {

struct ScreenKit {
    engine::IDisplay& display;
    engine::Camera& camera;
    engine::Pictures& pictures;
    engine::IFileSystem& files;
    std::shared_ptr<engine::Typeface> face;
    // Mibble's rig, read when Mibble is first shown: a screen that brings Mibble in is built in one frame.
    mutable std::shared_ptr<const engine::RigPlan> mibble;
};

} // namespace mibble::ui
