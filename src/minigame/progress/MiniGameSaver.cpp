/*
 * Keeps one stage index per level in a list that lives in the saving service's package, and edits
 * that list in place. Bootstrap() must run first: it fetches the container and rebuilds _levels
 * from its records, and until then Records() throws std::logic_error. InitProgress() adds a
 * level's record; saving and resetting afterwards change only stageIndex.
 */
#include "minigame/progress/MiniGameSaver.h"

#include <algorithm>
#include <stdexcept>

namespace mibble::minigame {

MiniGameSaver::MiniGameSaver(services::saving::ISavingService& savingService)
    : _savingService(savingService)
{
}

std::vector<SavedGame>& MiniGameSaver::Records() const
{
    if (!_progressContainer)
        throw std::logic_error("The progress store is used before its bootstrap");
    return _progressContainer->Item;
}

std::vector<SavedGame>& MiniGameSaver::SavedMiniGame() { return Records(); }

void MiniGameSaver::Bootstrap()
{
    _progressContainer = &_savingService.GetPackage<std::vector<SavedGame>>(kMiniGameProgress, {});
    _levels.clear();
    for (const auto& record : _progressContainer->Item)
        _levels.push_back(record.level);
}

// A level without a record gains none here, though the others are still zeroed, so InitProgress()
// comes first. With A at 2 and B at 0, saving B at 3 leaves A at 0 and B at 3.
void MiniGameSaver::SaveMiniGameProgress(const SavedGame& miniGame)
{
    for (auto& record : Records())
        if (record.level == miniGame.level)
            record.stageIndex = miniGame.stageIndex;
    ResetAllProgressExcept(miniGame.level);
}

void MiniGameSaver::InitProgress(const SavedGame& miniGame)
{
    auto& records = Records();
    if (std::ranges::find(_levels, miniGame.level) != _levels.end())
        return;
    // The list may reallocate here, so references to its records must not be kept across this
    // call.
    records.push_back(miniGame);
    _levels.push_back(miniGame.level);
}

int MiniGameSaver::GetMiniGameProgress(const std::string& level) const
{
    const auto& records = Records();
    auto it = std::ranges::find(records, level, &SavedGame::level);
    return it == records.end() ? 0 : it->stageIndex;
}

void MiniGameSaver::ResetAllProgressExcept(const std::optional<std::string>& level)
{
    for (auto& record : Records())
        if (!level || record.level != *level)
            record.stageIndex = 0;
}

void MiniGameSaver::ResetLevelProgress(const std::string& level)
{
    auto& records = Records();
    if (auto it = std::ranges::find(records, level, &SavedGame::level); it != records.end())
        it->stageIndex = 0;
}

bool MiniGameSaver::HasProgress(const SavedGame& miniGame) const
{
    return std::ranges::any_of(Records(), [&](const SavedGame& record) { return &record == &miniGame; });
}

} // namespace mibble::minigame
