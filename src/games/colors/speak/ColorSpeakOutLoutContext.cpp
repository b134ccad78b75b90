/*
 * Adds the colour parts to the general video stage: SetContent paints the cover and gathers the
 * video and pictures, PlayVideo shows the swatch card before handing over to the base, and
 * EndState prepares the fade-out before the base ends the stage. Colours that cannot be found are
 * logged and passed over, so the stage still plays and ends. Once the pause-over signal has come,
 * the stage's tasks are cancelled and pause changes are no longer passed on.
 */
#include "games/colors/speak/ColorSpeakOutLoutContext.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/flow/ColorMiniGameManager.h"
#include "minigame/speak/SpeakOutLoutView.h"
#include "services/pause/PauseOverSignal.h"

#include <stdexcept>

namespace mibble::games::colors {

namespace {
// The swatch card pops in over a second, holds two and leaves over one.
constexpr double kSwatchTime = 1;
constexpr double kSwatchEnable = 1;
constexpr double kSwatchHold = 2;
} // namespace

ColorSpeakOutLoutContext::ColorSpeakOutLoutContext(minigame::StageKit kit, Parts parts, ColorMiniGameManager& manager,
                                                   services::remote_config::IRemoteConfigService& remoteConfigService,
                                                   IColorBackgroundManager& backgrounds, engine::SignalBus& signalBus, Swatch swatch)
    : SpeakOutLoutContext(kit, parts, manager, remoteConfigService)
    , _manager(manager)
    , _backgrounds(backgrounds)
    , _swatch(std::move(swatch))
    , _leaving(signalBus.Subscribe<services::pause::PauseOverSignal>([this](const auto&) {
        _left = true;
        Tasks().CancelAll();
    }))
{
}

// The pause ends a frame before the scene goes: a child who left must not hear the video again.
void ColorSpeakOutLoutContext::SetPause(bool isPaused)
{
    if (!_left)
        SpeakOutLoutContext::SetPause(isPaused);
}

// The fade colour is looked up under "SpeakOutLoutColor1". If that lookup or the level colour
// throws out_of_range, _color stays empty and PlayVideo leaves the swatch out.
engine::Task<> ColorSpeakOutLoutContext::SetContent()
{
    try {
        Transit().Paint(_backgrounds.GetColorFade(std::string(kFadeKey) + "1"));
        _color = _backgrounds.GetLevelColor();
    } catch (const std::out_of_range& error) {
        engine::Log::Error("{}: the video stage shows no swatch", error.what());
    }
    const auto& data = _manager.GetDefaultAssets();
    co_await engine::NextFrame();
    // A clip that comes with the assets wins over the address; the address is used only when the
    // clip is empty.
    VideoPath = data.VideoClip.empty() ? data.VideoClipUrl : data.VideoClip.string();
    for (const auto& sprite : {data.FirstSprite, data.SecondSprite, data.ThirdSprite})
        if (sprite)
            ViewSprites.push_back(sprite);
}

engine::Task<> ColorSpeakOutLoutContext::PlayVideo()
{
    if (_color) {
        View().SetColor(_swatch.outline, _swatch.colorSprite, *_color);
        // The card's animation is not awaited, so it runs alongside the video that starts next.
        View().PlayAnimation(kSwatchTime, false, kSwatchEnable, kSwatchHold);
    }
    co_await SpeakOutLoutContext::PlayVideo();
}

void ColorSpeakOutLoutContext::EndState()
{
    try {
        // The colour is fetched before anything is painted: if it is missing, both the cover and
        // the camera background stay as they were.
        auto end = _backgrounds.GetColorFade(std::string(kFadeKey) + "2");
        // The fade-in has left the cover clear; the fade-out brings it up in this colour.
        Transit().Paint({end.r, end.g, end.b, 0});
        _backgrounds.SetUpCameraBackgroundColor(std::string(kFadeKey) + "2");
    } catch (const std::out_of_range& error) {
        engine::Log::Error("{}", error.what());
    }
    // Kept outside the try block, so the stage ends even without its second colour.
    SpeakOutLoutContext::EndState();
}

} // namespace mibble::games::colors
