// The number lesson, the game's only stage: it slides in, Mibble greets and the child traces the numeral, Mibble
// steps aside while the child counts that many things into the table, and a next button, which also presses
// itself after a while, sends Mibble running and the stage away.
#pragma once
#include "content/provider/AssetData.h"
#include "content/provider/IAssetProvider.h"
#include "engine/ui/Button.h"
#include "games/numbers/counting/CountNumberPart.h"
#include "games/numbers/flow/NumberMiniGameManager.h"
#include "games/tracing/part/DrawLetterPart.h"
#include "minigame/mibble/MibbleAnimationView.h"
#include "minigame/mibble/MibbleStepAside.h"
#include "minigame/model/HeldTweens.h"
#include "minigame/stages/MiniGame.h"

namespace mibble::games::numbers {

class LearnNumberContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr double TracingDelay = 1;
    static constexpr double AutoNextTime = 5;
    static constexpr double RunDelay = 1;
    // The next button breathes, so that it asks to be pressed.
    static constexpr float NextPulse = 1.08f;
    static constexpr double NextPulseTime = 0.6;

    struct Services {
        services::input::IInputService& inputService;
        services::saving::ISavingService& savingService;
        content::IAssetProvider& assetProvider;
        NumberMiniGameManager& gameManager;
        minigame::MibbleAnimationView& mibbleAnimationView;
        engine::Camera& camera;
    };
    struct Parts {
        tracing::DrawLetterPart& drawLetterPart;
        CountNumberPart& countNumberPart;
        // Lives on the scene's canvas, over the world the stage moves in; it goes when the stage goes.
        engine::Button& nextButton;
    };
    LearnNumberContext(minigame::StageKit kit, Services services, Parts parts);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    // The next button's press; the lesson presses it itself a while after showing it. Only the first counts.
    void NextButtonHandler();

protected:
    void OnDestroy() override;

private:
    // Loads the level's numeral and sets both parts up for it; throws when the level has none.
    engine::Task<> Prepare();
    engine::Task<> Launch();
    engine::Task<> AutoNext();
    engine::Task<> End();

    Services _services;
    engine::Weak<tracing::DrawLetterPart> _drawLetterPart;
    engine::Weak<CountNumberPart> _countNumberPart;
    engine::Weak<engine::Button> _nextButton;
    engine::Subscription _nextClick;
    std::shared_ptr<content::NumberAssetData> _assetData;
    // Mibble's shrinking and growing, and the next button's breathing.
    minigame::HeldTweens _held;
    minigame::MibbleStepAside _stepAside{_services.mibbleAnimationView, Kit().tweens, _held};
    // The automatic press: it ends with the lesson's end, whoever began it.
    engine::TaskScope _autoNext;
    bool _isPaused = false;
    bool _nextButtonClicked = false;
};

} // namespace mibble::games::numbers
