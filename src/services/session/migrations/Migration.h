// One-time work on stored data, run once per installation when an update crosses its version.
#pragma once
#include "services/session/migrations/Version.h"

namespace mibble::services::session {

class Migration {
public:
    virtual ~Migration() = default;
    virtual Version TargetVersion() const = 0;
    virtual void Migrate() = 0;
};

} // namespace mibble::services::session
