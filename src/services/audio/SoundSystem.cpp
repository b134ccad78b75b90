/*
 * Ties the mixer's update to the end of each frame and the device's suspension to the engine's
 * pause signal.
 */
#include "services/audio/SoundSystem.h"

namespace mibble::services::audio {

SoundSystem::SoundSystem(engine::IAudio& audio, engine::Engine& engine)
    : _pool(audio)
    , _mixer(audio, _pool)
    , _mix(engine.OnFrame(engine::FramePhase::EndOfFrame, [mixer = &_mixer](double) { mixer->Update(); }))
    , _hidden(engine.OnPause([&audio](bool hidden) { audio.Suspend(hidden); }))
{
}

} // namespace mibble::services::audio
