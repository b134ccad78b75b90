// Binds the sound device and the audio service into the project container.
#pragma once

namespace mibble::engine {
class Container;
class Engine;
class IAudio;
} // namespace mibble::engine

namespace mibble::services::audio {

// `SoundSystem` and `IAudioService`, both made on first use. The service needs the configuration's
// `AudioClipContainer` and an `IPauseManager` bound by then.
void InstallAudioService(engine::Container& container, engine::Engine& engine, engine::IAudio& audio);

} // namespace mibble::services::audio
