// Something that stops and resumes with the app's pause.
#pragma once

namespace mibble::services::pause {

class IPauseHandler {
public:
    virtual ~IPauseHandler() = default;
    virtual void SetPause(bool isPaused) = 0;
};

} // namespace mibble::services::pause
