/*
 * Runs one round of counting, from choosing a look to the closing show. Setup must come before
 * Launch, which fetches the sounds and starts Count to build the table and the items. A tap goes
 * from HandlePointerDown through the item and the controller to the table, and comes back as
 * TableOnSlotFull once the item has landed. Landings, not taps, decide when Finale starts. A hint
 * appears at once until the saved tutorial flag is set, and after a stretch of idle time from then
 * on.
 */
#include "games/numbers/counting/CountNumberPart.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <stdexcept>

namespace mibble::games::numbers {

namespace {
// Launch fetches a source for each of these; TakeSource gives an empty handle for an id that is
// not in the list.
constexpr const char* kSourceIds[] = {CountNumberPart::RevealID, CountNumberPart::DrawItemPronounce, CountNumberPart::WinID,
    CountNumberPart::Particle, CountNumberPart::Star, CountNumberPart::Finish, CountNumberPart::Install, CountNumberPart::Wind};
// The hint's pulse shrinks it to this share and back.
constexpr float kHintPulse = 0.75f;
} // namespace

CountNumberPart::CountNumberPart(Services services, Parts parts)
    : _services(services)
    , _controller(parts.controller)
    , _table(parts.table)
    , _particlesConfetti(parts.particlesConfetti)
    , _helper(parts.helper)
    , _looks(std::move(parts.looks))
    , _tutorialCountDownValue(parts.tutorialCountDownValue)
    , _itemSize(parts.itemSize)
{
}

void CountNumberPart::Setup(int number, content::SoundRef pronunciation)
{
    // Checked first, because a look is drawn at random from the list below.
    if (_looks.empty())
        throw std::invalid_argument("The counting has no look for its items");
    _neadedCount = std::max(number, 0);
    _currentPronounce = std::move(pronunciation);
    _look = _looks[static_cast<std::size_t>(_services.random.Range(0, static_cast<int>(_looks.size())))];
    // With nothing to count, or a negative number turned into 0, the part is complete at once and
    // Launch does nothing.
    _isComplete = _neadedCount == 0;
    _enableInputHandling = false;
    if (auto* helper = _helper.Get())
        helper->SetActive(false);
}

void CountNumberPart::Launch()
{
    // A completed part returns before the flag is set, so a later Setup with a real number can
    // still be launched.
    if (_isComplete || std::exchange(_launched, true))
        return;
    // Listens before the table is built, but touches are dropped until Count enables input.
    _pointerDown = _services.inputService.AddPointerDownListener([this](const auto& pointer) { HandlePointerDown(pointer); });
    for (const char* id : kSourceIds)
        _sources[id] = _services.audioService.GetSource(id);
    if (auto* pronounce = Source(DrawItemPronounce).Get())
        pronounce->SetClip(_currentPronounce);
    Tasks().Start(Count());
}

engine::Task<> CountNumberPart::Count()
{
    // The table and the controller give back the pop sounds they are handed.
    co_await _table->CreateSlots(_neadedCount, _look.Stroke, TakeSource(RevealID));
    // Both subscriptions are in place before the first item is made, so no count or landing is
    // missed.
    _slotFull = _table->OnSlotFull([this] { TableOnSlotFull(); });
    _counts = _controller->OnCount([this](CountNumberItem& item) { ControllerOnCount(item); });
    _controller->CreateItems(_neadedCount, _look.Item, TakeSource(Star));
    // Input opens while items are still popping up; Pick passes over those that have not fully
    // appeared.
    _enableInputHandling = true;
    _tutorialCompleted = &_services.savingService.GetPackage<bool>(CountNumberPartTutorialComplete, false);
    if (!_tutorialCompleted->Item)
        Tasks().Start(ShowTutor());
    else
        EnableTutorialCountdown();
}

void CountNumberPart::HandlePointerDown(const services::input::InputPointer& pointer)
{
    if (_isPause || _services.pauseManager.IsPaused() || !_enableInputHandling || !_controller)
        return;
    auto world = _services.camera.ScreenToWorld(glm::vec2(pointer.Position()), _services.display.PixelSize());
    auto* item = _controller->Pick(glm::vec2(world));
    if (!item)
        return;
    // Runs straight through ControllerOnCount to the table, so the slot is reserved before this
    // call returns.
    item->CountItem();
    Tasks().Start(_services.audioService.PlayAudio(Source(Wind), {}));
    HideTutor();
    // The idle time stands still while the item flies; its landing starts it afresh.
    _tutorialCountDownEnabled = false;
}

void CountNumberPart::ControllerOnCount(CountNumberItem& item)
{
    if (_table)
        _table->MoveToSlot(item.GetNode(), _itemSize, Source(Install));
}

void CountNumberPart::TableOnSlotFull()
{
    ++_currentCount;
    // The first landing marks the tutorial as done, so later rounds begin with the countdown
    // instead of the hint.
    if (_tutorialCompleted)
        _tutorialCompleted->Item = true;
    if (_currentCount != _neadedCount) {
        EnableTutorialCountdown();
        return;
    }
    // After two quick taps the first landing restarts the countdown while the last item is still
    // in the air, so it has to be stopped here again.
    _tutorialCountDownEnabled = false;
    HideTutor();
    Tasks().Start(Finale());
}

engine::Task<> CountNumberPart::Finale()
{
    _enableInputHandling = false;
    auto& audio = _services.audioService;
    co_await audio.PlayAudio(Source(WinID), {});
    co_await audio.PlayAudio(Source(Finish), {});
    // Must precede HideTable, as it takes the numeral out of the table that is about to be
    // switched off.
    co_await _table->MainNumberFinishAnimation();
    co_await audio.PlayAudio(Source(Particle), {});
    if (auto* confetti = _particlesConfetti.Get()) {
        std::vector<engine::ParticleSystem*> showers;
        confetti->GetNode().GetAllInChildren(showers);
        for (auto* shower : showers)
            shower->Play();
    }
    co_await audio.WaitForAudioFinish(Source(Particle), {});
    co_await audio.PlayAudio(Source(DrawItemPronounce), {});
    co_await _table->HideTable();
    co_await audio.WaitForAudioFinish(Source(Finish), {});
    co_await _table->HideMainNumber();
    // Comes after the waits on these sources. The two pop sounds are no longer in the map, since
    // the table and the controller took them over.
    ReleaseSources();
    _isComplete = true;
    _pointerDown.Cancel();
}

engine::Task<> CountNumberPart::ShowTutor()
{
    auto& pause = _services.pauseManager;
    auto& controller = *_controller;
    // Points at the first thing still to count, once it is there to be tapped.
    CountNumberItem* target = nullptr;
    // The target is looked up afresh at each check, as the child may count it during the wait.
    // With nothing left to count the wait ends and no hint is shown.
    co_await engine::WaitUntil([&] {
        target = nullptr;
        for (auto& item : controller.Items())
            if (item && !item->IsCounted()) {
                target = item.Get();
                break;
            }
        return !pause.IsPaused() && (!target || target->Tappable());
    });
    auto* helper = _helper.Get();
    if (!target || !helper)
        co_return;
    helper->SetWorldPosition(target->GetNode().WorldPosition() + glm::vec3(0.15f, -0.1f, -0.3f));
    // A pulse that was cut short may have left the helper anywhere between 0.75 and 1.
    helper->SetLocalScale({1, 1, 0});
    helper->SetActive(true);
    // Ends an earlier pulse, so that two endless loops don't pull at the same scale.
    _tutorTween.KillAll();
    _tutorTween.Hold(_services.tweens.Scale(*helper, glm::vec3(kHintPulse, kHintPulse, 0), HintPulseTime, engine::Ease::OutSine)
                         ->SetLoops(-1, engine::LoopType::Yoyo));
}

void CountNumberPart::HideTutor()
{
    _tutorTween.KillAll();
    if (auto* helper = _helper.Get())
        helper->SetActive(false);
}

void CountNumberPart::EnableTutorialCountdown()
{
    _tutorialCountDown = _tutorialCountDownValue;
    _tutorialCountDownEnabled = true;
}

void CountNumberPart::Update(double deltaSeconds)
{
    if (_isPause || !_tutorialCountDownEnabled)
        return;
    _tutorialCountDown -= deltaSeconds;
    if (_tutorialCountDown <= 0) {
        // Switched off before the hint starts, or each further frame would start another one.
        _tutorialCountDownEnabled = false;
        Tasks().Start(ShowTutor());
    }
}

// The flag stops touches and the idle countdown; tweens already running are held by the
// controller, the table and the hint themselves.
void CountNumberPart::SetPause(bool isPaused)
{
    _isPause = isPaused;
    if (_controller)
        _controller->SetPause(isPaused);
    if (_table)
        _table->SetPause(isPaused);
    _tutorTween.SetPause(isPaused);
}

services::audio::SourceHandle CountNumberPart::TakeSource(const char* id)
{
    auto found = _sources.find(id);
    if (found == _sources.end())
        return {};
    auto source = found->second;
    // The taker now has to release the source; left in the map, it would be released a second time
    // by ReleaseSources.
    _sources.erase(found);
    return source;
}

void CountNumberPart::ReleaseSources()
{
    // The map is emptied before the loop, so the call from OnDestroy finds nothing left after a
    // finished finale.
    for (auto& [id, source] : std::exchange(_sources, {}))
        _services.audioService.ReleaseSource(source);
}

void CountNumberPart::OnDestroy()
{
    _tutorTween.KillAll();
    _pointerDown.Cancel();
    ReleaseSources();
}

} // namespace mibble::games::numbers
