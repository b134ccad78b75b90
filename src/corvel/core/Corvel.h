// The entry of the SDK: started once with the token, it loads the user properties and event counters and
// collects the device properties that the event collector and the experiment client read.
#pragma once
#include "corvel/core/DeviceProps.h"
#include "corvel/core/UserProps.h"
#include "engine/di/Container.h"

#include <memory>
#include <string>

namespace mibble::corvel {

struct CorvelPorts {
    engine::PreferenceStore& store;
    engine::IFileSystem& files;
    std::filesystem::path dataFolder;
    engine::HttpClient& http;
    engine::IClock& clock;
    engine::IRandom& random;
    engine::DeviceFacts facts;
    ScreenFacts screen;
};

class Corvel : public engine::Disposable {
public:
    Corvel(CorvelPorts ports, std::string geoUrl);

    void SetAttributionIdGetter(DeviceProps::AttributionIdGetter getter) { _deviceProps.SetAttributionIdGetter(std::move(getter)); }
    engine::Task<> Initialize(std::string token, bool isStrict);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& Token() const { return _token; }
    DeviceProps& GetDeviceProps() { return _deviceProps; }
    UserProps& GetUserProps() { return _userProps; }

    // What the clients keep their state with.
    Storage& GetStorage() { return _storage; }
    PendingSaves& Saves() { return _saves; }
    engine::HttpClient& Http() { return _ports.http; }
    engine::IClock& Clock() { return _ports.clock; }
    engine::IRandom& Random() { return _ports.random; }

    // An orderly quit: saves still waiting are written, then the preference store.
    void Dispose() override;

private:
    CorvelPorts _ports;
    Storage _storage;
    FileStorage _fileStorage;
    PendingSaves _saves;
    UserPropsStorage _userPropsStorage;
    bool _initializationInProgress = false;
    bool _isInitialized = false;
    std::string _token;
    DeviceProps _deviceProps;
    UserProps _userProps;
};

} // namespace mibble::corvel
