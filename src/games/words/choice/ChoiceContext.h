// The choice stage: a row of picture cards, one of them the word. "Try to find" and the word are said while the
// cards pop in; a wrong card drops out of the row, and on the right one the others drop, it glides to the middle,
// sparkles and the stage ends. A tap that lands during a pause waits for the pause to end.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/particles/ParticleSystem.h"
#include "games/words/choice/ChoiceCardsButton.h"
#include "games/words/choice/ChoiceDraw.h"
#include "minigame/stages/MiniGame.h"

#include <functional>
#include <map>

namespace mibble::games::words {

class ChoiceContext final : public minigame::MiniGame, public services::pause::IPauseHandler {
public:
    static constexpr const char* TryClipSourceId = "try_to_find";
    static constexpr const char* GreatClipSourceId = "greate_you_doing_wall";
    static constexpr const char* AnimalClipSourceId = "animal_sound";
    static constexpr const char* RightChoice = "ChoiceAnimalRightChoice";
    static constexpr const char* WrongChoice = "ChoiceAnimalWrongChoice";
    static constexpr const char* ChoiceAnimalFinish = "ChoiceAnimalFinish";

    using SpriteLoader = std::function<engine::Task<engine::SpriteRef>(std::string word)>;
    struct Word {
        std::string level;
        engine::SpriteRef sprite;
        content::SoundRef firstSound;
    };
    struct Parts {
        std::vector<ChoiceCardsButton*> cards;
        engine::ParticleSystem* particle = nullptr;
    };
    struct Draw {
        // The topic's words on the device, in content order.
        std::vector<std::string> candidates;
        std::vector<engine::Color> colors;
        engine::IRandom& random;
        // The picture of another word of the topic.
        SpriteLoader loadSprite;
    };
    ChoiceContext(minigame::StageKit kit, Parts parts, Word word, Draw draw);

    engine::Task<> StartState(std::function<void()> finishAction) override;
    void SetPause(bool isPaused) override;
    const std::string& CurrentWord() const { return _word.level; }

protected:
    void EndState() override;
    void OnDestroy() override;

private:
    engine::Task<> PlayStartClip();
    void OnViewClick(ChoiceCardsButton* card);
    engine::Task<> Answer(ChoiceCardsButton* card);
    void LockButtons(bool locked);
    void Unsubscribe(ChoiceCardsButton* card);
    void ReleaseSources();
    bool Alive() const { return !_isAlreadyDestroy; }

    std::vector<engine::Weak<ChoiceCardsButton>> _animalsButtons;
    engine::Weak<engine::ParticleSystem> _particle;
    Word _word;
    Draw _draw;
    services::audio::SourceHandle _audioSource, _rightChoice, _wrongChoice, _choiceFinish;
    bool _isPaused = false;
    bool _isAlreadyDestroy = false;
    bool _isAnimalChoice = false;
    std::map<ChoiceCardsButton*, std::vector<engine::Subscription>> _subscriptions;
};

} // namespace mibble::games::words
