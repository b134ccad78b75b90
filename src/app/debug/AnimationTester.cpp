/*
 * Draws a tester's buttons through the layer and turns presses into animator parameters. Three
 * flags decide what is shown: _active opens the panel, _loop mirrors the animators' loop
 * parameter, and _locked is set when a clip starts. FireTrigger and StopLoop both end in
 * ClipChanged, which locks the panel and, unless looping, starts the task that unlocks it after
 * the clip.
 */
#include "app/debug/AnimationTester.h"

#include "app/debug/ImGuiLayer.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Waits.h"

#include <imgui.h>

namespace mibble::app::debug {

namespace {

constexpr ImGuiWindowFlags kBareWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus;

bool ButtonAt(const char* label, float x, float y, float w, float h)
{
    ImGui::SetCursorScreenPos({x, y});
    return ImGui::Button(label, {w, h});
}

} // namespace

AnimationTester::AnimationTester(ImGuiLayer& layer, Settings settings)
    : _layer(layer), _triggerNames(std::move(settings.triggerNames)), _width(settings.width), _height(settings.height), _offset(settings.offset),
      _showInBuild(settings.showInBuild)
{
    for (engine::Animator* animator : settings.animators)
        _animators.emplace_back(*animator);
}

// Scales by screen width over 375 and sets the column against the right edge. With the default
// settings a 750-wide screen gives scale 2, font size 36, gap 20, buttons of 240 by 60, x = 750 -
// 20 - 240 = 490 and y0 = 100.
AnimationTester::Layout AnimationTester::LayoutFor(float screenWidth) const
{
    float s = screenWidth / 375;
    Layout layout{s, float(int(s * 18)), _offset * s, _width * s, _height * s, 0, 0};
    layout.x = screenWidth - layout.gap - layout.width;
    layout.y0 = layout.gap * 5;
    return layout;
}

// Steps down from the loop toggle's row and starts a column further left when the next button's
// bottom would reach the screen's end. With the default settings on a 375 by 667 screen, the first
// column runs from y = 130 to 610 in steps of 40. Then 610 + 70 is past 667, so the next spot is x
// = 115, y = 50, level with the hide button, which stands only in the first column.
std::vector<AnimationTester::Spot> AnimationTester::TriggerSpots(float screenWidth, float screenHeight) const
{
    const Layout l = LayoutFor(screenWidth);
    std::vector<Spot> spots;
    float x = l.x;
    float y = l.y0 + l.height + l.gap;
    for (std::size_t i = 0; i < _triggerNames.size(); ++i) {
        if (y + l.height + l.gap + l.height >= screenHeight) {
            x -= l.width + l.gap;
            y = l.y0;
        } else {
            y += l.height + l.gap;
        }
        spots.push_back({x, y});
    }
    return spots;
}

void AnimationTester::OnEnable() { _panel = _layer.AddPanel([this] { DrawPanel(); }); }

void AnimationTester::OnDisable() { _panel = {}; }

void AnimationTester::SetLoop(bool loop)
{
    _loop = loop;
    for (auto& animator : _animators)
        if (animator)
            animator->SetBool(Loop, loop);
}

void AnimationTester::FireTrigger(const std::string& name)
{
    for (auto& animator : _animators)
        if (animator)
            animator->SetTrigger(name);
    ClipChanged();
}

// The loop flag has to be cleared first. ClipChanged starts no unlock task while _loop is set, and
// the panel would stay locked.
void AnimationTester::StopLoop()
{
    SetLoop(false);
    ClipChanged();
}

void AnimationTester::ClipChanged()
{
    _locked = true;
    if (!_loop)
        Tasks().Start(UnlockAfterClip(engine::Weak<AnimationTester>(*this)));
}

// Only the first animator's clip is timed, and the others are taken to run alongside it. With no
// animator, or with the first one gone, the length stays 0.
engine::Task<> AnimationTester::UnlockAfterClip(engine::Weak<AnimationTester> self)
{
    // The trigger is taken on the next update; only then is the new clip's length known.
    co_await engine::NextFrame();
    double length = 0;
    if (!self->_animators.empty() && self->_animators.front())
        length = self->_animators.front()->CurrentStateLength();
    co_await engine::Delay(length);
    self->_locked = false;
}

void AnimationTester::DrawPanel()
{
    if (!_showInBuild)
        return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const Layout l = LayoutFor(screen.x);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("##AnimationTester", nullptr, kBareWindow);
    ImGui::SetWindowFontScale(l.fontSize / _layer.FontPixels());
    if (!_active) {
        // An invisible corner button keeps the panel out of the way until a tester looks for it.
        ImGui::SetCursorScreenPos({l.x, l.y0});
        if (ImGui::InvisibleButton("##Open", {l.width, l.height}))
            Open();
    } else if (!_locked || _loop) {
        // While a one-shot clip plays, neither branch is taken and no button is drawn. While a
        // clip loops, only this button and "Stop" are.
        if (ButtonAt("<< Hide", l.x, l.y0, l.width, l.height))
            Hide();
        const float y = l.y0 + l.height + l.gap;
        if (!(_locked && _loop)) {
            // Pushed in both states, with the normal colour when not looping, because the button
            // below can flip _loop before the pop. A push that depended on _loop could end up
            // without its pop.
            ImGui::PushStyleColor(ImGuiCol_Text, _loop ? ImVec4(1, 0.2f, 0.2f, 1) : ImGui::GetStyle().Colors[ImGuiCol_Text]);
            if (ButtonAt("Loop Anim", l.x, y, l.width, l.height))
                SetLoop(!_loop);
            ImGui::PopStyleColor();
            auto spots = TriggerSpots(screen.x, screen.y);
            for (std::size_t i = 0; i < spots.size(); ++i)
                if (ButtonAt(_triggerNames[i].c_str(), spots[i].x, spots[i].y, l.width, l.height))
                    FireTrigger(_triggerNames[i]);
        } else if (ButtonAt("Stop", l.x, y, l.width, l.height)) {
            StopLoop();
        }
    }
    ImGui::End();
}

} // namespace mibble::app::debug
