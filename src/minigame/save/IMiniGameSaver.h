// The progress store: one record per level met, at most one of them holding progress.
#pragma once
#include "minigame/save/SavedGame.h"

#include <string>
#include <vector>

namespace mibble::minigame {

class IMiniGameSaver {
public:
    virtual ~IMiniGameSaver() = default;
    // The stored list itself, in stored order.
    virtual std::vector<SavedGame>& SavedMiniGame() = 0;
    // Adds a record for a level that has none.
    virtual void InitProgress(SavedGame miniGame) = 0;
    virtual void ResetAllProgressExcept(const std::string& level) = 0;
    virtual void ResetLevelProgress(const std::string& level) = 0;
};

} // namespace mibble::minigame
