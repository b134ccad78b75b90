// Whether the app stands still: while it does, sounds neither start nor count as finished.
#pragma once

namespace mibble::services::pause {

class IPauseManager {
public:
    virtual ~IPauseManager() = default;
    virtual bool IsPaused() const = 0;
};

} // namespace mibble::services::pause
