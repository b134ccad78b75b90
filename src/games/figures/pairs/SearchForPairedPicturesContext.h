// The paired-pictures stage: two carousels side by side; the child swipes each until both show the same shape,
// which then grows on a large card, is named, and flies onto the shelf. The first turn opens with both carousels
// spinning away from one shape; every later one starts from two different shapes.
#pragma once
#include "content/order/IGameContentOrderProvider.h"
#include "games/figures/pairs/FigureItemScroller.h"
#include "games/figures/pairs/SearchForPairedPicturesTable.h"
#include "games/figures/pairs/SearchForPairedPicturesTutor.h"
#include "minigame/stages/MiniGame.h"
#include "services/input/IInputService.h"

namespace mibble::engine {
class Camera;
class IRandom;
class PhysicsWorld;
} // namespace mibble::engine

namespace mibble::games::figures {

class SearchForPairedPicturesContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr int SpinSteps = 5;
    static constexpr double ShakerDelay = 0.5;
    static constexpr int ShelfShapeOrder = 75;

    struct Settings {
        int stageCount = 3;
        // Pointer travel in screen pixels that still counts as a tap.
        float swipeTrashold = 30;
        // The width the stage is laid out for, and the widest it grows to, in world units.
        float constantWidth = 9.6f;
        float widestWidth = 12.8f;
    };
    struct Parts {
        FigureBackgroundConfig backgroundConfig;
        FigureItemScroller& leftScroller;
        FigureItemScroller& rightScroller;
        SearchForPairedPicturesTable& combinedFugireTable;
        SearchForPairedPicturesItem& mainItem;
        engine::Node& mainItemPlaceHolder;
        SearchForPairedPicturesTutor& tutor;
        engine::PhysicsWorld& physics;
    };
    struct Services {
        services::input::IInputService& inputService;
        engine::Camera& camera;
        const engine::IDisplay& display;
        content::IAssetProvider& assetProvider;
        const content::IGameContentOrderProvider& gameContentOrderProvider;
        engine::IRandom& random;
        engine::Pictures& pictures;
    };
    SearchForPairedPicturesContext(minigame::StageKit kit, Parts parts, Services services, Settings settings);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;

    // What the carousels show now; for players and tests.
    const FigureItemScroller& Left() const { return *_leftScroller; }
    const FigureItemScroller& Right() const { return *_rightScroller; }
    bool InputEnabled() const { return _enableInputHandling; }

protected:
    void OnDestroy() override;

private:
    void Rescale();
    engine::Task<> GameCycle();
    engine::Task<> StartPrompt();
    engine::Task<> OpeningSpin();
    engine::Task<> Swipe(FigureItemScroller* scroller, float dy);
    engine::Task<> Compare();
    engine::Task<> WinSequence(int turn);
    engine::Task<> PlayPronunciation();
    std::string RandomFigure(const std::string& excluded);
    void OnPointerDown(const services::input::InputPointer& pointer);
    void OnPointerUp(const services::input::InputPointer& pointer);
    void ReleaseAll();

    FigureBackgroundConfig _backgroundConfig;
    engine::Weak<FigureItemScroller> _leftScroller, _rightScroller;
    engine::Weak<SearchForPairedPicturesTable> _combinedFugireTable;
    engine::Weak<SearchForPairedPicturesItem> _mainItem;
    engine::Weak<engine::Node> _mainItemPlaceHolder;
    engine::Weak<SearchForPairedPicturesTutor> _tutor;
    engine::Weak<engine::PhysicsWorld> _physics;
    Services _services;
    Settings _settings;

    std::vector<std::string> _figures;
    bool _enableInputHandling = false;
    bool _isPointerDown = false;
    bool _stagePassed = false;
    bool _paused = false;
    float _pointerDownYPos = 0;
    int _pointerId = 0;
    // Parts that go with the stage may wake its chains while it is being destroyed.
    bool _destroyed = false;
    engine::Weak<FigureItemScroller> _pickedScroller;
    engine::Weak<BaseFigure> _completedPair;
    std::shared_ptr<content::FigureAssetData> _completedRecord;
    services::audio::SourceHandle _audioSource, _particleSound, _shuffleSound;
    engine::Subscription _pointerDown, _pointerUp;
};

} // namespace mibble::games::figures
