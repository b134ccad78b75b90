// Whether to use tablet layouts: the screen's long side measured against its short side.
#pragma once

namespace mibble::engine {
class IDisplay;
}

namespace mibble::services::scenes {

class TabletDetector {
public:
    static constexpr float TABLET_ASPECT_RATIO_THRESHOLD = 1.5F;

    // With no display (a run without a window) there is no screen to measure, and phone layouts are used.
    explicit TabletDetector(const engine::IDisplay* display)
        : _display(display)
    {
    }

    // Squarer than 3 by 2 is a tablet. The window of a desktop does not turn with the orientation, so the sides
    // are taken by length rather than by the orientation asked for.
    bool IsTablet() const;

private:
    const engine::IDisplay* _display;
};

} // namespace mibble::services::scenes
