// One letter's lesson: Mibble waits, the child traces the letter, Mibble steps aside while the word's picture is
// put back together, then a next button; a press, or five seconds, ends the lesson.
#pragma once
#include "content/provider/IAssetProvider.h"
#include "engine/render/Camera.h"
#include "games/letters/flow/LetterMiniGameManager.h"
#include "games/letters/puzzle/DivideLetterWordPart.h"
#include "games/tracing/part/DrawLetterPart.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/mibble/MibbleStepAside.h"
#include "minigame/model/HeldTweens.h"
#include "minigame/stages/MiniGame.h"
#include "services/saving/ISavingService.h"

namespace mibble::games::letters {

class LearnLetterContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr double IdleTime = 1;
    static constexpr double AutoNextTime = 5;

    struct Services {
        engine::Camera& camera;
        const engine::IDisplay& display;
        services::input::IInputService& input;
        services::saving::ISavingService& saving;
        content::IAssetProvider& assets;
        LetterMiniGameManager& manager;
        minigame::MibbleAnimationView& mibble;
    };
    struct Parts {
        tracing::DrawLetterPart& drawLetterPart;
        DivideLetterWordPart& divideLetterWordPart;
        engine::Node& nextButton;
        // World units from the button's centre that take its press.
        float nextButtonReach = 0.75f;
    };
    LearnLetterContext(minigame::StageKit kit, Services services, Parts parts);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    void NextButtonHandler();

    // For those who watch it play (the driver): the two halves, and the button once it is shown.
    tracing::DrawLetterPart& DrawPart() const { return _parts.drawLetterPart; }
    DivideLetterWordPart& DividePart() const { return _parts.divideLetterWordPart; }
    bool NextButtonShown() const { return _parts.nextButton.ActiveSelf() && !_nextButtonClicked; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> LoadAssets();
    engine::Task<> Launch();
    engine::Task<> End();

    Services _services;
    Parts _parts;
    std::shared_ptr<content::LetterAssetData> _assetData;
    minigame::HeldTweens _held;
    minigame::MibbleStepAside _stepAside{_services.mibble, Kit().tweens, _held};
    engine::Subscription _nextPress;
    bool _nextButtonClicked = false;
    bool _isPaused = false;
};

} // namespace mibble::games::letters
