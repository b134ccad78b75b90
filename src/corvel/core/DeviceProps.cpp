/*
 * Gathers the values of four providers behind one set of getters and one dictionary. Local facts
 * are collected first and without waiting, so they can already be read while the geo lookup is
 * under way.
 */
#include "corvel/core/DeviceProps.h"

namespace mibble::corvel {

DeviceProps::DeviceProps(engine::DeviceFacts facts, ScreenFacts screen, FileStorage& files, engine::IRandom& random,
                         engine::HttpClient& http, std::string geoUrl)
    : _environment(facts, screen), _device(files, random, facts), _geo(http, std::move(geoUrl)), _locale(facts)
{
}

engine::Task<> DeviceProps::Initialize(bool isStrict)
{
    _environment.CollectProps();
    _locale.CollectLocaleCode();
    _locale.CollectCountryCode();
    // The ids come from files at once; only the lookup waits.
    _device.CollectProps(isStrict);
    co_await _geo.CollectProps();
}

// The getter is asked at each call, so an id that becomes known later is picked up.
std::string DeviceProps::GetAttributionId() const { return _attributionIdGetter ? _attributionIdGetter() : std::string(); }

PropsDictionary DeviceProps::GetPropsDictionary() const
{
    // Built afresh from the present values: taken before the lookup ends, the two geo entries are
    // absent while their names are still listed.
    return {
        {"app_version", GetAppVersion()},
        {"device_type", GetDeviceType()},
        {"device_vendor", GetDeviceVendor()},
        {"os", GetOS()},
        {"os_version", GetOSVersion()},
        {"idfa", GetIDFA()},
        {"idfv", GetIDFV()},
        {"idfm", GetIDFM()},
        {"afid", GetAttributionId()},
        {"device_country", GetDeviceCountryCode()},
        {"device_locale", GetDeviceLocaleCode()},
        {"geo_city", GetCity()},
        {"geo_country", GetCountry()},
    };
}

} // namespace mibble::corvel
