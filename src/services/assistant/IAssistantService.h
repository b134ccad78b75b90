// The chat assistant that writes short texts for the mascot.
#pragma once
#include "engine/tasks/Task.h"

namespace mibble::services::assistant {

class IAssistantService {
public:
    virtual ~IAssistantService() = default;
    // Must have completed before any request.
    virtual engine::Task<> Bootstrap() = 0;
};

} // namespace mibble::services::assistant
