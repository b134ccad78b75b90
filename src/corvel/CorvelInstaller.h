// Binds the SDK entry and its two clients. The token and addresses come from the settings; an address left
// empty keeps its client on the device.
#pragma once
#include "corvel/core/Corvel.h"
#include "engine/di/Container.h"

namespace mibble::corvel {

struct CorvelSettings {
    std::string token;          // "corvelApiKey"
    std::string experimentUrl;
    std::string collectorUrl;
    std::string geoUrl;
};

void InstallCorvel(engine::Container& container, CorvelSettings settings, CorvelPorts ports);

} // namespace mibble::corvel
