/*
 * Fills the pronunciation stage with the current word's video path and picture, one frame after it
 * is asked to.
 */
#include "games/words/speak/LearningWordsSpeakOutLoutContext.h"

#include "engine/tasks/Waits.h"

namespace mibble::games::words {

engine::Task<> LearningWordsSpeakOutLoutContext::SetContent()
{
    // The reference cast throws if the stage was given another game's manager.
    auto& manager = dynamic_cast<LearningWordsMiniGameManager&>(Manager());
    auto data = manager.CurrentDataRef();
    co_await engine::NextFrame();
    if (!data)
        co_return;
    // The packaged clip wins over a downloaded one.
    VideoPath = data->VideoClip.empty() ? data->VideoClipUrl : data->VideoClip.string();
    ViewSprites.push_back(data->Sprite);
}

} // namespace mibble::games::words
