// Counts app starts and remembers when the app was last left.
#pragma once
#include <chrono>

namespace mibble::services::session {

class IAppSessionService {
public:
    virtual ~IAppSessionService() = default;
    // Counts this start, and from then on records the time of every focus change and of the quit.
    virtual void Bootstrap() = 0;
    // 0 before the first start is counted.
    virtual int GetSessionNumber() const = 0;
    // The last recorded quit or focus change; now, when none was recorded.
    virtual std::chrono::system_clock::time_point GetLastSessionQuitTime() = 0;
};

} // namespace mibble::services::session
