// The letter game on the shared frame: every letter plays the first stage of the list, from its start, and the
// game goes on to the next letter until the child leaves. The first lesson of a visit hears the introduction.
#pragma once
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"

namespace mibble::games::letters {

class LetterMiniGameManager final : public minigame::MiniGameManager {
public:
    static constexpr const char* CurrentLevel = "letter_";
    static constexpr const char* CurrentMiniGame = "letter_mini_game";
    static constexpr const char* StagesKeyName = "letterMiniGameStages";

    LetterMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& statesParser);

    // True until the first tracing of this visit is complete.
    bool FirstLaunch = true;

protected:
    std::string StagesKey() const override { return StagesKeyName; }
    std::vector<minigame::StageValue> ReadStages() override;
    std::string LevelType() const override { return CurrentMiniGame; }
    std::string LevelName() const override { return CurrentLevel + GetCurrentLevel(); }
    LevelStart AnnouncedLevelStart() const override { return LevelStart::FirstLevelOnly; }
    int StartIndex() override { return 0; }

private:
    minigame::IMiniGameStatesParser& _statesParser;
};

} // namespace mibble::games::letters
