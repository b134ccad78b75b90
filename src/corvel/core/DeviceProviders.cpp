/*
 * Fills the device properties from the given facts, the id files and a web lookup. Missing facts
 * become absent values, and failures in reading ids or in the lookup are logged instead of thrown,
 * so one bad source does not stop the others.
 */
#include "corvel/core/DeviceProviders.h"

#include "corvel/core/Invariant.h"
#include "engine/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace mibble::corvel {

namespace {
// Turns an empty fact into an absent one, so that "unknown" has a single form.
Text Known(const std::string& fact) { return fact.empty() ? Text() : Text(fact); }
} // namespace

void EnvironmentPropsProvider::CollectProps()
{
    _appVersion = Known(_facts.appVersion);
    CollectDeviceType();
    CollectDeviceVendor();
    CollectOS();
    CollectOSVersion();
}

std::string EnvironmentPropsProvider::DeviceTypeOf(ScreenFacts screen)
{
    // The negated test also catches a NaN density, and it keeps the division below from meeting
    // zero.
    if (std::max(screen.width, screen.height) < 800 || !(screen.dpi > 0))
        return DeviceTypePhone;
    // 1920 by 1080 at 400 dpi is 4.8 by 2.7 inches, a diagonal of about 5.5: a phone. At 96 dpi it
    // is 20 by 11.25, about 22.9: a tablet.
    double inches = std::hypot(screen.width / static_cast<double>(screen.dpi), screen.height / static_cast<double>(screen.dpi));
    return inches >= 6.5 ? DeviceTypeTablet : DeviceTypePhone;
}

void EnvironmentPropsProvider::CollectDeviceType()
{
    // Without a known size the type stays absent; DeviceTypeOf would answer "phone".
    if (_screen.width > 0 && _screen.height > 0)
        _deviceType = DeviceTypeOf(_screen);
}

void EnvironmentPropsProvider::CollectDeviceVendor() { _deviceVendor = Known(_facts.manufacturer); }
void EnvironmentPropsProvider::CollectOS() { _os = Known(_facts.osName); }
void EnvironmentPropsProvider::CollectOSVersion() { _osVersion = Known(_facts.osVersion); }

void LocalePropsProvider::CollectProps()
{
    CollectLocaleCode();
    CollectCountryCode();
}

void LocalePropsProvider::CollectLocaleCode()
{
    _localeCode = _facts.language.empty() ? Text() : Text(LowerAscii(_facts.language));
}

void LocalePropsProvider::CollectCountryCode() { _countryCode = Known(_facts.country); }

void DeviceIdsPropsProvider::CollectProps(bool isStrict)
{
    _isStrict = isStrict;
    CollectIdfv();
    CollectIdfm();
    CollectIdfa();
}

void DeviceIdsPropsProvider::CollectIdfv() { _idfv = Known(_facts.deviceId); }

Text DeviceIdsPropsProvider::ReadId(const std::string& key)
{
    // A missing, an empty and an unreadable file all give the same absent result, so callers need
    // no handling of their own.
    try {
        auto value = _files.GetValue(GetStorageKey(key));
        if (value && !value->empty())
            return value;
    } catch (const std::exception& error) {
        engine::Log::Warning("the stored {} id is unreadable: {}", key, error.what());
    }
    return std::nullopt;
}

void DeviceIdsPropsProvider::CollectIdfm()
{
    _idfm = ReadId(kIdfm);
    if (_idfm)
        return;
    // The id is set before it is stored: if the write fails, this run still has one, and the next
    // run that finds none makes another.
    _idfm = NewGuid();
    try {
        _files.SetValue(GetStorageKey(kIdfm), *_idfm);
    } catch (const std::exception& error) {
        engine::Log::Warning("the per-install id could not be stored: {}", error.what());
    }
}

void DeviceIdsPropsProvider::CollectIdfa() { _idfa = ReadId(kIdfa); }

std::string DeviceIdsPropsProvider::NewGuid()
{
    std::string hex;
    // Sixteen numbers of two hex digits each, with dashes after the 4th, 6th, 8th and 10th, give
    // groups of 8-4-4-4-12.
    for (int i = 0; i < 16; ++i) {
        hex += fmt::format("{:02x}", _random.Range(0, 256));
        if (i == 3 || i == 5 || i == 7 || i == 9)
            hex += '-';
    }
    return hex;
}

GeoPropsProvider::GeoPropsProvider(engine::HttpClient& http, std::string geoUrl)
    : _hasAddress(!geoUrl.empty()), _requestWrapper(http)
{
    // With an empty address this base is just "/json", but CollectProps returns before using it.
    _requestWrapper.SetBaseUrl(geoUrl + "/json");
}

engine::Task<> GeoPropsProvider::CollectProps()
{
    if (!_hasAddress)
        co_return;
    try {
        auto reply = co_await _requestWrapper.Get("");
        auto text = [&reply](const char* name) -> Text {
            auto it = reply.find(name);
            if (it == reply.end() || it->is_null())
                return std::nullopt;
            // A value that is not a string is kept as its JSON text: the number 7 becomes "7".
            return it->is_string() ? it->get<std::string>() : it->dump();
        };
        _country = text("countryCode");
        _city = text("city");
    } catch (const std::exception& error) {
        engine::Log::Info("geo lookup failed: {}", error.what());
    }
}

} // namespace mibble::corvel
