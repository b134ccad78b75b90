/*
 * Runs one letter's lesson from loading to the end of the stage. StartState loads the letter, sets
 * up both halves and starts Launch as a separate task, which plays the tracing, then the puzzle,
 * then shows the next button. The button's press and its timer both lead to NextButtonHandler,
 * which starts End once, and End reports the finish through EndState. Pausing is passed on to both
 * halves, and OnDestroy cancels whatever step was under way.
 */
#include "games/letters/lesson/LearnLetterContext.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"
#include "minigame/progress/SavedGame.h"

#include <glm/geometric.hpp>
#include <optional>
#include <stdexcept>

namespace mibble::games::letters {

LearnLetterContext::LearnLetterContext(minigame::StageKit kit, Services services, Parts parts)
    : MiniGame(kit)
    , _services(services)
    , _parts(parts)
{
}

engine::Task<> LearnLetterContext::StartState(std::function<void()> finishAction)
{
    _nextButtonClicked = false;
    auto& camera = _services.camera;
    auto& display = _services.display;
    // The listener is added before the button is ever shown, so it checks for itself that the
    // button is active; presses during the tracing or the puzzle pass it by.
    _nextPress = _services.input.AddPointerDownListener([this, &camera, &display](const services::input::InputPointer& pointer) {
        auto& button = _parts.nextButton;
        if (!button.ActiveInHierarchy())
            return;
        glm::vec3 at = camera.ScreenToWorld(glm::vec2(pointer.Position()), display.PixelSize());
        // Only x and y count, since the button stands at its own depth.
        if (glm::length(glm::vec2(at) - glm::vec2(button.WorldPosition())) <= _parts.nextButtonReach)
            NextButtonHandler();
    });
    RegisterPause(*this);
    StandAside();
    co_await LoadAssets();
    std::optional<tracing::DrawLetterTemplate> glyph;
    try {
        if (!_assetData)
            throw std::runtime_error("no letter to trace for this level");
        glyph = tracing::DrawLetterTemplate::FromJson(_assetData->DrawTemplate);
    } catch (const std::exception& error) {
        // Neither the base StartState nor Launch is reached after this, so finishAction is not
        // handed on.
        CannotStart(std::string("The letter lesson cannot start: ") + error.what());
        co_return;
    }
    co_await _parts.drawLetterPart.Setup({_services.input, _services.camera, Kit().audioService, &_services.mibble, std::move(*glyph),
                                 _assetData->LetterPronunciation, tracing::DrawAudioType::Letters, _services.manager.FirstLaunch});
    _parts.divideLetterWordPart.Setup(_assetData);
    co_await MiniGame::StartState(std::move(finishAction));
    Tasks().Start(Launch());
}

engine::Task<> LearnLetterContext::LoadAssets()
{
    auto level = _services.saving.GetPackage<minigame::SelectGameLevel>(minigame::kCurrentSelectGame, {}).Item.SelectLevel;
    _assetData = co_await _services.assets.GetAsset<content::LetterAssetData>(level, {}, {}, false, content::Decoding::Ahead);
}

engine::Task<> LearnLetterContext::Launch()
{
    _services.mibble.EndRun();
    co_await engine::Delay(IdleTime);
    auto& draw = _parts.drawLetterPart;
    draw.Launch();
    co_await engine::WaitUntil([&draw] { return draw.IsComplete(); });
    draw.GetNode().SetActive(false);
    // Cleared only after a finished tracing, so a lesson left halfway lets the next one's Setup
    // get true again.
    _services.manager.FirstLaunch = false;

    co_await _stepAside.Leave();

    auto& divide = _parts.divideLetterWordPart;
    divide.GetNode().SetActive(true);
    divide.Launch();
    co_await engine::WaitUntil([&divide] { return divide.IsComplete(); });

    co_await _stepAside.Return();
    _parts.nextButton.SetActive(true);
    Kit().tweens.PunchScale(_parts.nextButton, glm::vec3(0.2f), 0.4, 4, 1);
    // The wait is the lesson's own, so it ends with the lesson; after a press the call does nothing.
    co_await engine::Delay(AutoNextTime);
    NextButtonHandler();
}

void LearnLetterContext::NextButtonHandler()
{
    if (_nextButtonClicked || !_parts.nextButton.ActiveSelf())
        return;
    // The flag goes up before End starts: after a press at 2 seconds, the timer's call at 5
    // seconds returns at the check above.
    _nextButtonClicked = true;
    _parts.nextButton.SetActive(false);
    _parts.drawLetterPart.ForceEnd();
    Tasks().Start(End());
}

engine::Task<> LearnLetterContext::End()
{
    // Shrinking takes 0.2 seconds and the wait 1, so EndState comes about 1.2 seconds after the
    // press.
    co_await _parts.divideLetterWordPart.AnimateImageToZero();
    co_await engine::Delay(IdleTime);
    _services.mibble.StartRun();
    EndState();
}

void LearnLetterContext::SetPause(bool isPaused)
{
    _isPaused = isPaused;
    _held.SetPause(isPaused);
    _parts.drawLetterPart.SetPause(isPaused);
    _parts.divideLetterWordPart.SetPause(isPaused);
}

void LearnLetterContext::OnDestroy()
{
    // Mibble belongs to the scene: whatever moment the lesson ended at, nothing of it goes on and Mibble is whole.
    Tasks().CancelAll();
    // A lesson closed during the puzzle never reached Return, so Mibble would stay aside without
    // this call. It follows the cancel, when no task of the lesson is left to move Mibble again.
    _stepAside.StandWhole();
}

} // namespace mibble::games::letters
