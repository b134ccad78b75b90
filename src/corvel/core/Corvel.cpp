/*
 * Starts the SDK once and writes its state at quit. The storages, the pending saves and the
 * property holders are built on one another here, so their declaration order in the class matters.
 */
#include "corvel/core/Corvel.h"

#include "engine/core/Log.h"

namespace mibble::corvel {

Corvel::Corvel(CorvelPorts ports, std::string geoUrl)
    : _ports(std::move(ports)),
      _storage(_ports.store),
      _fileStorage(_ports.files, _ports.store, _ports.dataFolder),
      _userPropsStorage(_storage, _saves),
      _deviceProps(_ports.facts, _ports.screen, _fileStorage, _ports.random, _ports.http, std::move(geoUrl)),
      _userProps(_userPropsStorage)
{
}

engine::Task<> Corvel::Initialize(std::string token, bool isStrict)
{
    if (_isInitialized) {
        engine::Log::Warning("SDK already initialized");
        co_return;
    }
    if (_initializationInProgress) {
        engine::Log::Warning("Initialization already in progress");
        co_return;
    }
    // Set before the wait below, so a second call made during the geo lookup returns at once and
    // does not collect twice.
    _initializationInProgress = true;
    _token = std::move(token);
    _userProps.Initialize();
    co_await _deviceProps.Initialize(isStrict);
    _initializationInProgress = false;
    _isInitialized = true;
}

void Corvel::Dispose()
{
    // Waiting saves may still change the store, so they run before it is written.
    _saves.Flush();
    try {
        _ports.store.Save();
    } catch (const std::exception& error) {
        engine::Log::Error("the SDK's state could not be saved at quit: {}", error.what());
    }
}

} // namespace mibble::corvel
