/*
 * Feeds the shared level flow with the colour game's stages and content, and keeps decoded
 * pictures ready for the coming stage. LoadLevel fills _currentData, which GetDefaultAssets hands
 * out. The start and each stage pick call ReadyNextScene, which looks one stage ahead and lets
 * KeepPictures fill _next; the following pick moves that set to _entering.
 */
#include "games/colors/flow/ColorMiniGameManager.h"

#include "content/provider/IAssetProvider.h"
#include "engine/assets/Pictures.h"
#include "games/colors/backgrounds/IColorBackgroundManager.h"
#include "games/colors/find/FindColorBackground.h"
#include "games/colors/flow/ColorMiniGameState.h"
#include "games/colors/speak/ColorSpeakTemplate.h"
#include "minigame/levels/IMiniGameStatesParser.h"
#include "ui/backdrop/Backdrop.h"

#include <stdexcept>
#include <utility>

namespace mibble::games::colors {

ColorMiniGameManager::ColorMiniGameManager(minigame::MiniGameServices services, minigame::IMiniGameStatesParser& parser,
                                           content::IAssetProvider& assetProvider, IColorBackgroundManager& backgrounds,
                                           engine::Pictures& pictures)
    : MiniGameManager(services)
    , _parser(parser)
    , _assetProvider(assetProvider)
    , _backgrounds(backgrounds)
    , _pictures(pictures)
{
}

const content::ColorAssetData& ColorMiniGameManager::GetDefaultAssets() const
{
    if (!_currentData)
        throw std::logic_error("The colour level's content has not loaded");
    return *_currentData;
}

std::string ColorMiniGameManager::StagesKey() const { return kColorMiniGameStages; }

std::vector<minigame::StageValue> ColorMiniGameManager::ReadStages() { return _parser.GetStageValues<ColorMiniGameState>(StagesKey()); }

engine::Task<> ColorMiniGameManager::LoadLevel(std::string level)
{
    auto data = co_await _assetProvider.GetAsset<content::ColorAssetData>(level, {}, {}, true, content::Decoding::Ahead);
    // Thrown before _currentData is replaced, so a failed load leaves the previous level's content
    // in place.
    if (!data)
        throw std::runtime_error("The colour level '" + level + "' has no content");
    _currentData = std::move(data);
}

void ColorMiniGameManager::OnStarted() { ReadyNextScene(); }

void ColorMiniGameManager::OnStagePicked(std::vector<minigame::StageValue>&) { ReadyNextScene(); }

void ColorMiniGameManager::ReadyNextScene()
{
    // What was readied for the stage now entered stays held until that stage has laid it, one pick later.
    _loads.CancelAll();
    // While stage A plays, _next fills with B's pictures; picking B moves them to _entering, which
    // lets go of A's. Cancelling first keeps an unfinished load for B from landing in C's place.
    _entering = std::exchange(_next, {});
    auto next = UpcomingStage();
    auto kind = next ? next->stage.As<ColorMiniGameState>() : std::nullopt;
    if (!kind)
        return;
    try {
        if (*kind == ColorMiniGameState::SpeakOutLoutColor) {
            _loads.Start(KeepPictures(ui::Backdrop::PictureFiles(_pictures, kColorSpeakScene)));
            return;
        }
        // The level comes from the upcoming stage, as that may belong to the next level. Any kind
        // that gets here and is not the first find stage counts as the second, so a new kind needs
        // its own branch.
        const FindColorScene& scene = _backgrounds.GetBackground(next->level, *kind == ColorMiniGameState::FirstFindColor ? 0 : 1);
        _loads.Start(KeepPictures(FindColorScenePictures(scene)));
    } catch (const std::exception&) {
        // The stage itself reports a level with no look, or a scene that is missing.
    }
}

engine::Task<> ColorMiniGameManager::KeepPictures(std::vector<std::string> paths)
{
    // The scale is the one CreateFindColorBackground loads with; _next stays empty until the load
    // completes.
    _next = co_await _pictures.LoadAhead(std::move(paths), kFindColorPixelsPerUnit, {0.5f, 0.5f});
}

} // namespace mibble::games::colors
