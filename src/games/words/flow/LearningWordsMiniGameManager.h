// Plays the words of one topic, each through the remote stage list, on the shared frame. Its own part: a word's
// record is loaded before its first stage, the fades and the camera take the topic's colour, and the stages ask it
// for the word and for the backdrop of the kind of stage being played.
#pragma once
#include "content/provider/AssetData.h"
#include "engine/render/Sprite.h"
#include "games/words/assets/ILearningWordsAssetAdapter.h"
#include "games/words/flow/LearningWordsMiniGameState.h"
#include "minigame/backgrounds/BackgroundAdapter.h"
#include "minigame/flow/MiniGameManager.h"
#include "minigame/levels/IMiniGameStatesParser.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mibble::engine {
class Camera;
class Pictures;
} // namespace mibble::engine

namespace mibble::games::words {

class LearningWordsMiniGameManager final : public minigame::MiniGameManager {
public:
    static constexpr const char* kStagesKey = "learningWordsMiniGameStages";

    struct Collaborators {
        ILearningWordsAssetAdapter& assetAdapter;
        minigame::IMiniGameStatesParser& statesParser;
        minigame::IBackgroundAdapter& backgroundAdapter;
        // Takes the topic's colour; may be absent.
        engine::Camera* camera = nullptr;
    };
    LearningWordsMiniGameManager(minigame::MiniGameServices services, Collaborators collaborators);

    // The current word's pictures, sounds and video; it changes only between words, while no stage runs.
    const content::LearningWordsAssetData& CurrentData() const;
    std::shared_ptr<const content::LearningWordsAssetData> CurrentDataRef() const { return _currentData; }
    // The backdrop scene of the topic for the kind of stage being played; none when the topic has none.
    std::optional<std::string> GetBackground() const;
    // Keeps the backdrop's pictures decoded for the rest of the level: only the first stage is built under the veil.
    void KeepBackdrop(const std::string& scene, engine::Pictures& pictures);
    // Keeps pictures that several stages draw decoded for the game's life, loaded by the first call: a stage that
    // brings one back after a stage without it is built without decoding it.
    void KeepPictures(const std::function<std::vector<engine::SpriteRef>()>& load);
    LearningWordsMiniGameState CurrentKind() const;
    engine::Color GetBackgroundColor() const override;
    ILearningWordsAssetAdapter& AssetAdapter() { return _collaborators.assetAdapter; }

protected:
    std::string StagesKey() const override { return kStagesKey; }
    std::vector<minigame::StageValue> ReadStages() override;
    std::string EmptyStagesMessage() const override { return "List is empty :("; }
    engine::Task<> LoadLevel(std::string level) override;
    void OnStarted() override;

private:
    Collaborators _collaborators;
    std::shared_ptr<const content::LearningWordsAssetData> _currentData;
    std::string _keptScene;
    std::vector<engine::SpriteRef> _keptPictures, _stagePictures;
};

} // namespace mibble::games::words
