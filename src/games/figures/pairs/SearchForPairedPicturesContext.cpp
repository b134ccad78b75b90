/*
 * Runs a matching game as coroutines that share the member flags. StartState fills both carousels,
 * starts GameCycle, the spoken prompt and the hint, then subscribes to the pointer. A press picks
 * a carousel, its release starts Swipe, and Swipe ends in Compare, which either reopens input or
 * builds the found shape. GameCycle waits for that shape, plays WinSequence and deals the next
 * turn until stageCount is reached. Input closes on a release over a picked carousel, so one swipe
 * runs at a time.
 */
#include "games/figures/pairs/SearchForPairedPicturesContext.h"

#include "engine/core/Log.h"
#include "games/figures/figure/HeldSound.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ports/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "games/figures/figure/FigureArt.h"
#include "games/figures/figure/FigureKeys.h"

#include <algorithm>
#include <cmath>

namespace mibble::games::figures {

namespace {
constexpr const char* kPutTogether = "putTogether";
constexpr const char* kRightChoice = "ChoiceAnimalRightChoice";
constexpr const char* kShaker = "animalShaker";
// Replaces the looping shaker once the opening spin is over; Swipe plays it after each step of a
// carousel.
constexpr const char* kCutShaker = "cutAnimalShaker";
constexpr const char* kFinish = "ChoiceAnimalFinish";
constexpr const char* kPronounce = "animal_sound";
} // namespace

SearchForPairedPicturesContext::SearchForPairedPicturesContext(minigame::StageKit kit, Parts parts, Services services, Settings settings)
    : MiniGame(kit)
    , _backgroundConfig(std::move(parts.backgroundConfig))
    , _leftScroller(parts.leftScroller)
    , _rightScroller(parts.rightScroller)
    , _combinedFugireTable(parts.combinedFugireTable)
    , _mainItem(parts.mainItem)
    , _mainItemPlaceHolder(parts.mainItemPlaceHolder)
    , _tutor(parts.tutor)
    , _physics(parts.physics)
    , _services(services)
    , _settings(settings)
{
}

void SearchForPairedPicturesContext::Rescale()
{
    // The stage is laid out for the narrowest screen and grows with the room it has, up to the widest it is
    // drawn for; the hint shrinks by as much as the stage grows, so the hand keeps its size.
    float screenWidth = std::min(2 * _services.camera.HalfWidth(_services.display.PixelSize()), _settings.widestWidth);
    // With the default settings a visible width of 16 is cut to 12.8 and gives 12.8 / 9.6 = 1.33.
    // The hand's scale is then multiplied by 1 - 0.33 = 0.67.
    float ratio = std::max(screenWidth, _settings.constantWidth) / std::min(screenWidth, _settings.constantWidth);
    auto& stage = GetNode();
    stage.SetLocalScale(stage.LocalScale() * ratio);
    if (auto* pointer = _tutor ? _tutor->Pointer() : nullptr) {
        auto& hand = pointer->GetNode();
        hand.SetLocalScale(hand.LocalScale() * (1 - std::abs(1 - ratio)));
        hand.SetLocalPosition(hand.LocalPosition() - glm::vec3(ratio, 0, 0));
    }
}

engine::Task<> SearchForPairedPicturesContext::StartState(std::function<void()> finishAction)
{
    Rescale();
    // The carousels are filled out of sight, so that the stage slides in with a card in each window.
    StandAside();
    auto keys = DistinctFigureKeys(_services.gameContentOrderProvider);
    if (_leftScroller && _rightScroller) {
        // Both carousels get the same keys, so a shape shown in one can be reached in the other.
        // They also receive the address of _backgroundConfig, which is a member and so outlives
        // this coroutine's locals.
        co_await engine::WhenAll(_leftScroller->Setup(&_services.assetProvider, &_backgroundConfig, keys),
            _rightScroller->Setup(&_services.assetProvider, &_backgroundConfig, keys));
        if (_destroyed)
            co_return;
        _figures = _leftScroller->Keys();
        // The opening spin starts from one shape in both windows.
        auto first = RandomFigure({});
        _leftScroller->SetCurrent(first);
        _rightScroller->SetCurrent(first);
    }
    co_await MiniGame::StartState(std::move(finishAction));
    if (_destroyed)
        co_return;
    RegisterPause(*this);
    // Two carousels need two shapes to differ.
    if (_figures.size() < 2) {
        // A missing carousel ends up here too, because _figures is then still empty. GameCycle
        // uses both carousels without checking them, so it must not start in that case.
        engine::Log::Error("The paired-pictures stage has {} shape(s) to show and ends", _figures.size());
        EndState();
        co_return;
    }
    Tasks().Start(GameCycle());
    Tasks().Start(StartPrompt());
    if (_tutor)
        Tasks().Start(_tutor->ShowTutor());
    // The listeners capture this, so OnDestroy has to cancel them. Presses that come before
    // GameCycle opens input are dropped by OnPointerDown.
    _pointerDown = _services.inputService.AddPointerDownListener([this](const auto& pointer) { OnPointerDown(pointer); });
    _pointerUp = _services.inputService.AddPointerUpListener([this](const auto& pointer) { OnPointerUp(pointer); });
}

// Besides speaking the prompt, this fetches the sound that WinSequence plays for a found pair in
// every turn but the last.
engine::Task<> SearchForPairedPicturesContext::StartPrompt()
{
    _particleSound = Kit().audioService.GetSource(kRightChoice);
    _audioSource = Kit().audioService.GetSource(kPutTogether);
    // The local handle remembers which source the prompt used, because PlayPronunciation may put
    // another one into _audioSource during the waits below.
    auto prompt = _audioSource;
    co_await PlayAudio(prompt);
    co_await Kit().audioService.WaitForAudioFinish(prompt, {});
    // A found pair may have stopped the prompt and taken the source for its name.
    if (_audioSource.Get() == prompt.Get())
        ReleaseHeld(Kit().audioService, _audioSource);
}

engine::Task<> SearchForPairedPicturesContext::GameCycle()
{
    if (_mainItem)
        _mainItem->GetNode().SetActive(false);
    if (_mainItemPlaceHolder)
        _mainItemPlaceHolder->SetActive(false);
    for (int turn = 0; turn < _settings.stageCount; ++turn) {
        // Cleared before input opens; otherwise Compare would return at once and the turn could
        // not be won.
        _stagePassed = false;
        if (turn == 0) {
            co_await OpeningSpin();
        } else {
            // The left shape is excluded from the right draw, so the turn cannot begin already
            // solved. StartState has made sure that there are at least two shapes.
            auto left = RandomFigure({});
            _leftScroller->SetCurrent(left);
            _rightScroller->SetCurrent(RandomFigure(left));
            _leftScroller->ChangeVisibilityState(true);
            _rightScroller->ChangeVisibilityState(true);
        }
        _enableInputHandling = true;
        // Both conditions are needed: Compare sets _stagePassed before it loads the shape and
        // _completedPair only after the card is set up.
        co_await engine::WaitUntil([this] { return _stagePassed && _completedPair; });
        co_await WinSequence(turn);
        if (_destroyed)
            co_return;
    }
    ReleaseAll();
    EndState();
}

// The carousels turn in opposite directions, SpinSteps each, while the shaker loops until both
// have stopped.
engine::Task<> SearchForPairedPicturesContext::OpeningSpin()
{
    _shuffleSound = Kit().audioService.GetSource(kShaker);
    if (auto* shaker = _shuffleSound.Get())
        shaker->SetLooping(engine::Looping::Forever);
    co_await engine::Delay(ShakerDelay);
    co_await PlayAudio(_shuffleSound);
    co_await engine::WhenAll(_leftScroller->Scroll(ItemScrollDirection::Up, SpinSteps),
        _rightScroller->Scroll(ItemScrollDirection::Down, SpinSteps));
    if (_destroyed)
        co_return;
    if (auto* shaker = _shuffleSound.Get()) {
        shaker->Stop();
        // Looping is undone before the handle is released, so the source does not go back still
        // set to repeat.
        shaker->SetLooping(engine::Looping::Once);
    }
    ReleaseHeld(Kit().audioService, _shuffleSound);
    _shuffleSound = Kit().audioService.GetSource(kCutShaker);
}

// Draws from the keys that differ from the excluded one: with a, b and c and b excluded, the
// choice is between a and c. If nothing else is left, the excluded key itself comes back.
std::string SearchForPairedPicturesContext::RandomFigure(const std::string& excluded)
{
    std::vector<std::string> candidates;
    std::ranges::copy_if(_figures, std::back_inserter(candidates), [&](const std::string& key) { return key != excluded; });
    if (candidates.empty())
        return excluded;
    return candidates[static_cast<std::size_t>(_services.random.Range(0, static_cast<int>(candidates.size())))];
}

void SearchForPairedPicturesContext::OnPointerDown(const services::input::InputPointer& pointer)
{
    if (!_enableInputHandling || _isPointerDown || _paused || !_physics)
        return;
    glm::vec3 at = _services.camera.ScreenToWorld({pointer.Position().x, pointer.Position().y}, _services.display.PixelSize());
    auto hit = _physics->Pick({at.x, at.y});
    // The collider may sit on a node below the carousel, so the carousel is looked up through the
    // parents.
    auto* scroller = hit ? hit->collider->GetNode().GetInParent<FigureItemScroller>() : nullptr;
    // Stored even when null, so a press beside the carousels clears the earlier pick and its
    // release does nothing.
    _pickedScroller = scroller;
    if (!scroller)
        return;
    _isPointerDown = true;
    _pointerId = pointer.Id();
    _pointerDownYPos = pointer.Position().y;
}

void SearchForPairedPicturesContext::OnPointerUp(const services::input::InputPointer& pointer)
{
    if (!_enableInputHandling || _paused)
        return;
    // Another finger of the same hand lifting says nothing about this swipe.
    if (_isPointerDown && pointer.Id() != _pointerId)
        return;
    _isPointerDown = false;
    auto* scroller = _pickedScroller.Get();
    if (!scroller)
        return;
    // Stays closed through the scroll and the comparison. Compare reopens it on a mismatch; after
    // a match GameCycle does so in the next turn.
    _enableInputHandling = false;
    // Screen pixels grow downwards: a finger that moved up gives a negative travel.
    float dy = pointer.Position().y - _pointerDownYPos;
    Tasks().Start(Swipe(scroller, dy));
}

engine::Task<> SearchForPairedPicturesContext::Swipe(FigureItemScroller* scroller, float dy)
{
    // With the default threshold of 30, travels from -30 to 30 are taps and scroll down like a
    // downward swipe. A travel of 31 also scrolls down, and -31 scrolls up.
    bool tap = std::abs(dy) <= _settings.swipeTrashold;
    co_await scroller->Scroll(tap || dy > 0 ? ItemScrollDirection::Down : ItemScrollDirection::Up, 1);
    if (_destroyed)
        co_return;
    co_await PlayAudio(_shuffleSound);
    // Dropped before Compare can reopen input, so a release without a new press finds no carousel
    // to move.
    _pickedScroller.Reset();
    co_await Compare();
}

// Decides the turn by comparing the two current keys. On a match it builds the shape on the large
// card and leaves the showing to WinSequence.
engine::Task<> SearchForPairedPicturesContext::Compare()
{
    if (_stagePassed)
        co_return;
    if (_leftScroller->Current() != _rightScroller->Current()) {
        _enableInputHandling = true;
        co_return;
    }
    // Set before the load below suspends, so another call made meanwhile returns at the top and
    // builds no second shape.
    _stagePassed = true;
    auto key = _leftScroller->Current();
    _mainItemPlaceHolder->SetActive(false);
    auto record = co_await _services.assetProvider.GetAsset<content::FigureAssetData>(key, {}, {}, true);
    const auto* background = _backgroundConfig.GetBackgroundData(key);
    if (!record || record->Template.is_null() || !background || !_mainItemPlaceHolder || !_mainItem)
        throw std::runtime_error("The found shape '" + key + "' cannot be shown");
    // Kept as a member because PlayPronunciation takes the clip with the shape's name from it.
    _completedRecord = record;
    auto& view = AddFigureView(*_mainItemPlaceHolder, _services.pictures, key, record->Template);
    view.SetSortingOrder(30);
    _mainItem->Setup(key, view, *background);
    // Must come last: this is what GameCycle waits for, and WinSequence relies on a card that is
    // fully set up.
    _completedPair = view;
}

// Puts a new source into _audioSource, so the previous one has to be released first, as
// WinSequence does.
engine::Task<> SearchForPairedPicturesContext::PlayPronunciation()
{
    _audioSource = Kit().audioService.GetSource(kPronounce);
    if (auto* source = _audioSource.Get(); source && _completedRecord)
        source->SetClip(_completedRecord->Pronounce);
    co_await PlayAudio(_audioSource);
}

engine::Task<> SearchForPairedPicturesContext::WinSequence(int turn)
{
    // Stops a prompt that is still being held; StartPrompt then sees a different source and leaves
    // the new one alone.
    ReleaseHeld(Kit().audioService, _audioSource);
    _leftScroller->ChangeVisibilityState(false);
    _rightScroller->ChangeVisibilityState(false);
    _mainItem->GetNode().SetActive(true);
    _mainItemPlaceHolder->SetActive(true);
    _enableInputHandling = false;
    co_await PlayPronunciation();
    if (_destroyed || !_completedPair)
        co_return;
    // Over the shelf it is about to stand on.
    _completedPair->SetSortingOrder(ShelfShapeOrder);
    auto& figure = _completedPair->GetNode();
    // With a stageCount of 3 this is turn 2. The finish sound takes the place of the pair sound,
    // and the card is left showing, since GameCycle ends the stage next.
    if (turn == _settings.stageCount - 1) {
        ReleaseHeld(Kit().audioService, _particleSound);
        _particleSound = Kit().audioService.GetSource(kFinish);
        co_await PlayAudio(_particleSound);
        co_await _mainItem->ShowWinEmote();
        if (!_destroyed)
            co_await _combinedFugireTable->ShowWinAnimation(engine::Weak<engine::Node>(&figure));
        co_return;
    }
    co_await PlayAudio(_particleSound);
    co_await _mainItem->ShowWinEmote();
    if (_destroyed)
        co_return;
    co_await _combinedFugireTable->ShowWinAnimation(engine::Weak<engine::Node>(&figure));
    if (_destroyed)
        co_return;
    // The name may last longer than the shelf animation, so its source is released only once it
    // has finished.
    co_await Kit().audioService.WaitForAudioFinish(_audioSource, {});
    ReleaseHeld(Kit().audioService, _audioSource);
    // The shape itself stays on the shelf. Were the handle kept, the next turn's wait could pass
    // on this old shape while the new one is still loading.
    _completedPair.Reset();
    _completedRecord.reset();
    auto& pause = Kit().pauseManager;
    // During a pause the card stays in view and the next turn is not dealt until play resumes.
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    _mainItem->GetNode().SetActive(false);
    _mainItemPlaceHolder->SetActive(false);
}

// Passes the pause on to the parts and sounds of the stage. The tutor is left out because it
// registers with the pause manager itself.
void SearchForPairedPicturesContext::SetPause(bool isPaused)
{
    _paused = isPaused;
    for (auto* scroller : {_leftScroller.Get(), _rightScroller.Get()})
        if (scroller)
            scroller->SetPause(isPaused);
    if (_combinedFugireTable)
        _combinedFugireTable->SetPause(isPaused);
    if (_mainItem)
        _mainItem->SetPause(isPaused);
    for (auto* source : {&_audioSource, &_particleSound, &_shuffleSound})
        SetPauseStatus(*source, isPaused);
}


// Runs at the end of GameCycle and again from OnDestroy, so it can meet handles that were already
// released.
void SearchForPairedPicturesContext::ReleaseAll()
{
    ReleaseHeld(Kit().audioService, _audioSource);
    ReleaseHeld(Kit().audioService, _particleSound);
    ReleaseHeld(Kit().audioService, _shuffleSound);
}

void SearchForPairedPicturesContext::OnDestroy()
{
    // Raised first, so that a chain woken by the steps below and checking the flag leaves without
    // touching the stage.
    _destroyed = true;
    _pointerDown.Cancel();
    _pointerUp.Cancel();
    ReleaseAll();
}

} // namespace mibble::games::figures
