// The progress store: per level, the stage to resume from. Saving one level's progress resets every other level,
// so at most one level holds progress at a time.
#pragma once
#include "minigame/progress/SavedGame.h"

#include <optional>
#include <string>
#include <vector>

namespace mibble::minigame {

class IMiniGameSaver {
public:
    virtual ~IMiniGameSaver() = default;
    // The live stored list.
    virtual std::vector<SavedGame>& SavedMiniGame() = 0;
    virtual void Bootstrap() = 0;
    virtual void SaveMiniGameProgress(const SavedGame& miniGame) = 0;
    // Adds a record for a level that has none; nothing for a level that has one, whatever its topic.
    virtual void InitProgress(const SavedGame& miniGame) = 0;
    // 0 for a level without a record.
    virtual int GetMiniGameProgress(const std::string& level) const = 0;
    // With no level, every record.
    virtual void ResetAllProgressExcept(const std::optional<std::string>& level) = 0;
    virtual void ResetLevelProgress(const std::string& level) = 0;
    // Whether the very record, not an equal one, is stored.
    virtual bool HasProgress(const SavedGame& miniGame) const = 0;
};

} // namespace mibble::minigame
