// The colour video stage: the level's colour video plays, a card shows a swatch of the colour and then, at the
// video's cue times, three things of that colour. It fades in from the level's first video colour and out into
// its second, on which the next stage begins.
#pragma once
#include "engine/di/SignalBus.h"
#include "minigame/speak/SpeakOutLoutContext.h"

namespace mibble::games::colors {

class ColorMiniGameManager;
class IColorBackgroundManager;

class ColorSpeakOutLoutContext final : public minigame::SpeakOutLoutContext {
public:
    static constexpr const char* kFadeKey = "SpeakOutLoutColor";

    struct Swatch {
        engine::SpriteRef outline;
        engine::SpriteRef colorSprite;
    };
    ColorSpeakOutLoutContext(minigame::StageKit kit, Parts parts, ColorMiniGameManager& manager,
                             services::remote_config::IRemoteConfigService& remoteConfigService,
                             IColorBackgroundManager& backgrounds, engine::SignalBus& signalBus, Swatch swatch);

    void SetPause(bool isPaused) override;

protected:
    engine::Task<> SetContent() override;
    engine::Task<> PlayVideo() override;
    void EndState() override;

private:
    ColorMiniGameManager& _manager;
    IColorBackgroundManager& _backgrounds;
    Swatch _swatch;
    std::optional<engine::Color> _color;
    engine::Subscription _leaving;
    bool _left = false;
};

} // namespace mibble::games::colors
