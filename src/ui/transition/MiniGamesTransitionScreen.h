// The "Loading" overlay that hides a scene change: two pictures, a burst of particles and a word that grows three
// dots. Everything it waits for holds while the app is out of focus or minimised, so no scene switches unseen.
#pragma once
#include "engine/core/Weak.h"
#include "engine/di/SignalBus.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"
#include "navigation/stack/StackScreen.h"

#include <functional>

namespace mibble::engine {
class Engine;
class Label;
class ParticleSystem;
class Picture;
class RectTransform;
} // namespace mibble::engine

namespace mibble::ui::transition {

enum class HideOnComplete { No, Yes };

class MiniGamesTransitionScreen : public navigation::StackScreen {
public:
    static constexpr const char* Loading = "Loading";
    static constexpr char ProgressSign = '.';
    // Milliseconds between the action and the hide.
    static constexpr int HideDelay = 250;

    // What the template built. The particles may be missing.
    struct Parts {
        engine::Label* label = nullptr;
        engine::RectTransform* contentRect = nullptr;
        engine::Picture* image = nullptr;
        engine::SpriteRef firstFrameImage;
        engine::SpriteRef secondFrameImage;
        engine::ParticleSystem* particleEffect = nullptr;
    };

    MiniGamesTransitionScreen(engine::Engine& engine, Parts parts);

    // Fire-and-forget. A second run replaces the kept action: whichever run reaches its action first runs it.
    void StartLoading(double durationInSeconds, std::function<void()> onComplete, HideOnComplete hideOnComplete);
    // Fire-and-forget: after `delay` milliseconds and once the app is active, pops this screen as soon as it is on top.
    void Hide(int delay);
    // Its action has not run yet: the screen is carrying the child to another scene.
    bool ActionPending() const { return _actionPending; }
    bool CheckForActive() const { return _applicationFocus && !_applicationPause; }
    // Shrinks the content to the screen's height when it is taller.
    void FixScale();
    static int ConvertToMilliseconds(double seconds);

    const engine::Label* GetLabel() const { return _label.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override { _isDestroyed = true; }

private:
    engine::Task<> Run(double durationInSeconds, std::function<void()> onComplete, HideOnComplete hideOnComplete);
    engine::Task<> HideAfter(int delay);
    engine::Task<> ShowNextFrame(double durationInSeconds);
    engine::Task<> FixAndShow();
    engine::Task<> ExecuteAction();
    engine::Task<> UntilActive();

    engine::Engine& _engine;
    engine::Weak<engine::Label> _label;
    engine::Weak<engine::RectTransform> _contentRect;
    engine::Weak<engine::Picture> _image;
    engine::SpriteRef _firstFrameImage;
    engine::SpriteRef _secondFrameImage;
    engine::Weak<engine::ParticleSystem> _particleEffect;
    std::function<void()> _onComplete;
    bool _actionPending = false;
    bool _applicationFocus = true;
    bool _applicationPause = false;
    bool _isDestroyed = false;
    engine::Subscription _focus;
    engine::Subscription _pause;
};

} // namespace mibble::ui::transition
