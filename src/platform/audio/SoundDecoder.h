// Reads a whole sound file from memory into sixteen-bit samples.
#pragma once
#include "engine/ports/Audio.h"

namespace mibble::platform {

// Ogg Vorbis, WAV, FLAC and MP3. Throws MediaError on anything that does not decode to its end.
std::shared_ptr<engine::SoundBuffer> DecodeSound(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace mibble::platform
