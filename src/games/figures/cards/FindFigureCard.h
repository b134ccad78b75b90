// The find-the-match screen: eight cards, four shapes twice each. All show their shapes for a moment while the
// prompt plays, then turn over; the child turns cards one at a time, and two equal shapes make a pair, which is
// named, praised and sparkles. When every card is matched a closing sound plays and the screen fades out.
#pragma once
#include "engine/ports/Clock.h"
#include "games/figures/cards/FigureCard.h"
#include "minigame/stages/MiniGameScreen.h"

#include <vector>

namespace mibble::games::figures {

class FindFigureCard final : public minigame::MiniGameScreen, public services::pause::IPauseHandler {
public:
    static constexpr const char* FindMatchSource = "findTheMatch";
    static constexpr const char* FinishLevelAudio = "finishJumpLevel";
    static constexpr const char* DrawClickSound = "DrawClickSound";
    static constexpr const char* WrongChoice = "ChoiceAnimalWrongChoice";
    static constexpr const char* RightChoice = "ChoiceAnimalRightChoice";
    static constexpr int PairCount = 4;
    static constexpr double CheckPause = 1.0;

    // A shape the cards can show: its picture, its face, and where the face sits.
    struct Shape {
        FigureType type;
        engine::SpriteRef figure;
        engine::SpriteRef face;
        FigureCard::FaceLayout faceLayout;
    };
    struct Parts {
        engine::Drawable& transitImage;
        std::vector<FigureCard*> cards;
        // The shapes the pack can draw, in value order.
        std::vector<Shape> shapes;
    };
    FindFigureCard(minigame::StageKit kit, Parts parts, engine::IRandom& random);

    bool CanSelect() const { return _canSelect; }
    void SetPause(bool isPaused) override;

    // Four distinct values of the pool in random order.
    static std::vector<std::size_t> GetRandomFigures(std::size_t poolSize, std::size_t count, engine::IRandom& random);
    static void ShuffleList(std::vector<std::size_t>& list, engine::IRandom& random);

protected:
    void Start() override;
    void EndState() override;
    void OnDestroy() override;

private:
    void InitCardsFigures();
    engine::Task<> CardPreview();
    void CheckCard(FigureCard& card);
    engine::Task<> Check(FigureCard* card);
    engine::Task<> CheckTwoMatch();
    engine::Task<> CheckTheeMatch();
    engine::Task<> PlayFigureAudio(FigureType figureType);
    engine::Task<> PlayWrongAudio();
    engine::Task<> Finish();
    void ReleaseAudios();
    engine::Task<> WaitUnpaused();

    std::vector<engine::Weak<FigureCard>> _cards;
    std::vector<Shape> _shapes;
    engine::IRandom& _random;
    minigame::PauseRegistration _pause;
    bool _canSelect = false;
    engine::Weak<FigureCard> _firstCard, _secondCard, _thirdCard;
    std::size_t _unravelledCardsNumber = 0;
    std::size_t _dealtCards = 0;
    services::audio::SourceHandle _audioSource, _clickSource, _choiceState;
    std::vector<services::audio::SourceHandle> _figures;
    bool _endState = false;
};

} // namespace mibble::games::figures
