#include "ui/components/blink/BlinkTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Theme.h"

namespace mibble::ui::components {

namespace {
// A broad band of light with a thin one trailing it, the glint of a glossy face.
constexpr float kStreakWidth = 36;
constexpr float kBroadWidth = 24;
constexpr float kThinWidth = 7;
constexpr float kBroadAlpha = 0.22f;
constexpr float kThinAlpha = 0.32f;

void AddBand(engine::Node& streak, const char* name, float left, float width, float alpha)
{
    auto& band = streak.AddChild(name).Add<engine::RectTransform>();
    band.SetAnchors({0, 0}, {0, 1});
    band.SetPivot({0, 0.5f});
    band.SetAnchoredPosition({left, 0});
    band.SetSizeDelta({width, 0});
    auto& light = band.GetNode().Add<engine::Picture>();
    light.SetColor(theme::colors::White.WithAlpha(alpha));
    light.SetRaycastTarget(engine::RaycastTarget::No);
}
} // namespace

BlinkButton& AddBlink(engine::Node& face, engine::TweenRunner& tweens, float radius, BlinkButton::Settings settings)
{
    // Clipped short of the rounded ends, where a straight streak would show its corners past the face. The streak
    // stays inside the face at every point of its sweep (it is no wider than the rounded end), so the button is no
    // bigger to a finger.
    auto& shine = ui::AddFill(face, "Shine");
    shine.SetOffsets({radius, 0}, {-radius, 0});
    shine.GetNode().Add<engine::RectMask>();
    auto& streak = shine.GetNode().AddChild("Streak").Add<engine::RectTransform>();
    streak.SetAnchors({0, 0}, {0, 1});
    streak.SetSizeDelta({kStreakWidth, 0});
    AddBand(streak.GetNode(), "Broad", 0, kBroadWidth, kBroadAlpha);
    AddBand(streak.GetNode(), "Thin", kStreakWidth - kThinWidth, kThinWidth, kThinAlpha);
    return face.Add<BlinkButton>(tweens, settings, BlinkButton::Parts{&streak, nullptr, nullptr});
}

} // namespace mibble::ui::components
