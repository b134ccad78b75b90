// Video files through FFmpeg: pictures decoded on demand as RGBA, the sound track decoded whole.
#pragma once
#include "engine/ports/Video.h"

namespace mibble::platform {

class FfmpegVideo final : public engine::IVideo {
public:
    std::unique_ptr<engine::IVideoStream> Open(const std::string& path) override;
};

} // namespace mibble::platform
