/*
 * Supplies the word stages with the current word's record, the topic's backdrop and colours, and
 * pictures kept in memory. Most calls pass the current game or stage on to a collaborator; the
 * state held here is the loaded record and two sets of kept pictures. LoadLevel has to finish
 * before CurrentData is asked for.
 */
#include "games/words/flow/LearningWordsMiniGameManager.h"

#include "engine/render/Camera.h"
#include "ui/backdrop/Backdrop.h"

#include <stdexcept>

namespace mibble::games::words {

LearningWordsMiniGameManager::LearningWordsMiniGameManager(minigame::MiniGameServices services, Collaborators collaborators)
    : MiniGameManager(services)
    , _collaborators(collaborators)
{
}

const content::LearningWordsAssetData& LearningWordsMiniGameManager::CurrentData() const
{
    // CurrentDataRef gives a null pointer in this case instead of throwing.
    if (!_currentData)
        throw std::logic_error("No word is loaded yet");
    return *_currentData;
}

std::optional<std::string> LearningWordsMiniGameManager::GetBackground() const
{
    return _collaborators.backgroundAdapter.GetBackground(GetCurrentGame(), CurrentStage());
}

void LearningWordsMiniGameManager::KeepBackdrop(const std::string& scene, engine::Pictures& pictures)
{
    if (scene == _keptScene)
        return;
    // The name is stored after the load, so a load that throws leaves the former scene and its
    // pictures together.
    _keptPictures = ui::Backdrop::LoadPictures(pictures, scene);
    _keptScene = scene;
}

void LearningWordsMiniGameManager::KeepPictures(const std::function<std::vector<engine::SpriteRef>()>& load)
{
    // The first load that returns pictures wins and later loaders aren't called. An empty result
    // isn't remembered, so the next call loads again.
    if (_stagePictures.empty())
        _stagePictures = load();
}

LearningWordsMiniGameState LearningWordsMiniGameManager::CurrentKind() const
{
    // Relies on ReadStages having made the stage values of this same enumeration.
    return *CurrentStage().As<LearningWordsMiniGameState>();
}

engine::Color LearningWordsMiniGameManager::GetBackgroundColor() const
{
    return _collaborators.backgroundAdapter.GetBackgroundColor(GetCurrentGame());
}

std::vector<minigame::StageValue> LearningWordsMiniGameManager::ReadStages()
{
    return _collaborators.statesParser.GetStageValues<LearningWordsMiniGameState>(StagesKey());
}

engine::Task<> LearningWordsMiniGameManager::LoadLevel(std::string level)
{
    auto data = co_await _collaborators.assetAdapter.GetDefaultData(GetCurrentGame(), level, {}, false);
    if (!data)
        throw std::runtime_error("The word '" + level + "' is not on the device");
    // Replaced once the new record is there; whoever holds the former one through CurrentDataRef
    // keeps it alive.
    _currentData = std::move(data);
}

void LearningWordsMiniGameManager::OnStarted()
{
    if (_collaborators.camera)
        _collaborators.camera->SetBackground(GetBackgroundColor());
}

} // namespace mibble::games::words
