// The device properties the SDK collects once per run and sends or tests by name.
#pragma once
#include "corvel/core/DeviceProviders.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace mibble::corvel {

// A property for the wire: its text, or null while it is not known.
inline engine::json::Value TextOrNull(const Text& text) { return text ? engine::json::Value(*text) : engine::json::Value(nullptr); }

// Name to value in a fixed order; every name is present, a value not collected is absent.
using PropsDictionary = std::vector<std::pair<std::string, Text>>;

class DeviceProps {
public:
    using AttributionIdGetter = std::function<std::string()>;

    DeviceProps(engine::DeviceFacts facts, ScreenFacts screen, FileStorage& files, engine::IRandom& random,
                engine::HttpClient& http, std::string geoUrl);

    void SetAttributionIdGetter(AttributionIdGetter getter) { _attributionIdGetter = std::move(getter); }
    engine::Task<> Initialize(bool isStrict);

    Text GetAppVersion() const { return _environment.AppVersion(); }
    Text GetDeviceType() const { return _environment.DeviceType(); }
    Text GetDeviceVendor() const { return _environment.DeviceVendor(); }
    Text GetOS() const { return _environment.OS(); }
    Text GetOSVersion() const { return _environment.OSVersion(); }
    Text GetIDFA() const { return _device.Idfa(); }
    Text GetIDFV() const { return _device.Idfv(); }
    Text GetIDFM() const { return _device.Idfm(); }
    // Empty, never absent, when there is no getter.
    std::string GetAttributionId() const;
    Text GetCountry() const { return _geo.Country(); }
    Text GetCity() const { return _geo.City(); }
    Text GetDeviceCountryCode() const { return _locale.CountryCode(); }
    Text GetDeviceLocaleCode() const { return _locale.LocaleCode(); }

    PropsDictionary GetPropsDictionary() const;

private:
    AttributionIdGetter _attributionIdGetter;
    EnvironmentPropsProvider _environment;
    DeviceIdsPropsProvider _device;
    GeoPropsProvider _geo;
    LocalePropsProvider _locale;
};

} // namespace mibble::corvel
