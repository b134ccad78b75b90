// The sound device as the app uses it: one pool of sources, the master mixer, and the mix kept up to the frame
// clock at the end of every frame; the device rests while the window is minimised.
#pragma once
#include "engine/app/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundPool.h"

namespace mibble::services::audio {

class SoundSystem {
public:
    SoundSystem(engine::IAudio& audio, engine::Engine& engine);
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    engine::SoundPool& Pool() { return _pool; }
    engine::Mixer& MasterMixer() { return _mixer; }

private:
    engine::SoundPool _pool;
    engine::Mixer _mixer;
    engine::Subscription _mix;
    engine::Subscription _hidden;
};

} // namespace mibble::services::audio
