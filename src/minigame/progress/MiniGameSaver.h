// The progress store over the save package "miniGameProgress".
#pragma once
#include "minigame/progress/IMiniGameSaver.h"
#include "services/saving/ISavingService.h"

namespace mibble::minigame {

class MiniGameSaver final : public IMiniGameSaver {
public:
    explicit MiniGameSaver(services::saving::ISavingService& savingService);

    std::vector<SavedGame>& SavedMiniGame() override;
    void Bootstrap() override;
    void SaveMiniGameProgress(const SavedGame& miniGame) override;
    void InitProgress(const SavedGame& miniGame) override;
    int GetMiniGameProgress(const std::string& level) const override;
    void ResetAllProgressExcept(const std::optional<std::string>& level) override;
    void ResetLevelProgress(const std::string& level) override;
    bool HasProgress(const SavedGame& miniGame) const override;

private:
    // Const, yet it hands out a mutable list: the constness covers the pointer, not the container
    // behind it.
    std::vector<SavedGame>& Records() const;

    services::saving::ISavingService& _savingService;
    // Null until Bootstrap(); points into the saving service, which must outlive this object.
    services::saving::ISaveContainer<std::vector<SavedGame>>* _progressContainer = nullptr;
    // The levels InitProgress() takes as already recorded; a record added straight to
    // SavedMiniGame() is not seen here until the next Bootstrap().
    std::vector<std::string> _levels;
};

} // namespace mibble::minigame
