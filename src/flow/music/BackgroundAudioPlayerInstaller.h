// Binds the background music player project-wide, set up at once with the audio service.
#pragma once
#include <string>
#include <vector>

namespace mibble::engine {
class Container;
class IRandom;
} // namespace mibble::engine

namespace mibble::flow {

// The first track is drawn from `random`.
void BackgroundAudioPlayerInstaller(engine::Container& project, engine::IRandom& random, std::vector<std::string> audioIds,
                                    float volume);

} // namespace mibble::flow
