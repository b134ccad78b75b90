// An on-screen panel for checking a rig's animations on a device: one button per trigger fires it on every
// animator, a toggle keeps the clip looping, and the panel locks while a one-shot clip plays.
#pragma once
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace mibble::engine {
class Animator;
}

namespace mibble::app::debug {

class ImGuiLayer;

class AnimationTester : public engine::Component {
public:
    static constexpr const char* Loop = "Loop";

    struct Settings {
        std::vector<std::string> triggerNames;
        std::vector<engine::Animator*> animators;
        bool showInBuild = false;
        float width = 120;
        float height = 30;
        float offset = 10;
    };
    AnimationTester(ImGuiLayer& layer, Settings settings);

    bool Active() const { return _active; }
    bool Locked() const { return _locked; }
    bool Looping() const { return _loop; }

    // Where the panel puts its first button, for a screen of that size; the unit is a 375-wide screen.
    struct Layout {
        float scale, fontSize, gap, width, height, x, y0;
    };
    Layout LayoutFor(float screenWidth) const;
    struct Spot {
        float x, y;
    };
    // The top left of each trigger's button, below the hide button and the loop toggle; columns go on leftwards.
    std::vector<Spot> TriggerSpots(float screenWidth, float screenHeight) const;

    // What the buttons do.
    void Open() { _active = true; }
    void Hide() { _active = false; }
    void SetLoop(bool loop);
    void FireTrigger(const std::string& name);
    void StopLoop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawPanel();
    static engine::Task<> UnlockAfterClip(engine::Weak<AnimationTester> self);
    void ClipChanged();

    ImGuiLayer& _layer;
    std::vector<std::string> _triggerNames;
    std::vector<engine::Weak<engine::Animator>> _animators;
    float _width, _height, _offset;
    bool _active = false;
    bool _showInBuild;
    bool _locked = false;
    bool _loop = false;
    engine::Subscription _panel;
};

} // namespace mibble::app::debug
