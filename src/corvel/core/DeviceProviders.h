// The providers of device properties: app and OS facts, locale, identifiers and the geo-IP lookup. Every value
// is absent until collected, and stays absent when the machine lacks it.
#pragma once
#include "corvel/core/FileStorage.h"
#include "corvel/core/JsonWebRequestWrapper.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Display.h"

#include <optional>
#include <string>

namespace mibble::corvel {

using Text = std::optional<std::string>;

struct ScreenFacts {
    int width = 0;    // pixels
    int height = 0;
    float dpi = 0;    // 0 when unknown

    // A logical point of a desktop display is 1/96 inch. No display: nothing known.
    static ScreenFacts Of(const engine::IDisplay* display)
    {
        if (!display)
            return {};
        auto size = display->PixelSize();
        return {size.width, size.height, display->Density() * 96};
    }
};

class EnvironmentPropsProvider {
public:
    static constexpr const char* DeviceTypePhone = "phone";
    static constexpr const char* DeviceTypeTablet = "tablet";

    EnvironmentPropsProvider(engine::DeviceFacts facts, ScreenFacts screen) : _facts(std::move(facts)), _screen(screen) {}

    void CollectProps();
    void CollectDeviceType();
    void CollectDeviceVendor();
    void CollectOS();
    void CollectOSVersion();

    // From 800 pixels on the long side, a diagonal of 6.5 inches or more makes a tablet.
    static std::string DeviceTypeOf(ScreenFacts screen);

    const Text& AppVersion() const { return _appVersion; }
    const Text& DeviceType() const { return _deviceType; }
    const Text& DeviceVendor() const { return _deviceVendor; }
    const Text& OS() const { return _os; }
    const Text& OSVersion() const { return _osVersion; }

private:
    engine::DeviceFacts _facts;
    ScreenFacts _screen;
    Text _appVersion, _deviceType, _deviceVendor, _os, _osVersion;
};

class LocalePropsProvider {
public:
    explicit LocalePropsProvider(engine::DeviceFacts facts) : _facts(std::move(facts)) {}
    void CollectProps();
    void CollectLocaleCode();
    void CollectCountryCode();
    const Text& LocaleCode() const { return _localeCode; }
    const Text& CountryCode() const { return _countryCode; }

private:
    engine::DeviceFacts _facts;
    Text _localeCode, _countryCode;
};

class DeviceIdsPropsProvider {
public:
    static constexpr const char* StoragePrefix = "DP_IDS";
    static constexpr const char* kIdfa = "IDFA";
    static constexpr const char* kIdfm = "IDFM";

    DeviceIdsPropsProvider(FileStorage& files, engine::IRandom& random, engine::DeviceFacts facts)
        : _files(files), _random(random), _facts(std::move(facts))
    {
    }

    // An id file that cannot be read is logged; the per-install id is then made anew.
    void CollectProps(bool isStrict);
    // This platform has no advertising-id service: only an id kept by an earlier install is read.
    void CollectIdfa();
    void CollectIdfv();
    void CollectIdfm();
    static std::string GetStorageKey(const std::string& key) { return std::string(StoragePrefix) + "/" + key; }

    const Text& Idfa() const { return _idfa; }
    const Text& Idfv() const { return _idfv; }
    const Text& Idfm() const { return _idfm; }

private:
    Text ReadId(const std::string& key);
    std::string NewGuid();

    FileStorage& _files;
    engine::IRandom& _random;
    engine::DeviceFacts _facts;
    bool _isStrict = true;
    Text _idfa, _idfv, _idfm;
};

class GeoPropsProvider {
public:
    // With no address, no lookup is made and both values stay absent.
    GeoPropsProvider(engine::HttpClient& http, std::string geoUrl);
    engine::Task<> CollectProps();
    const Text& Country() const { return _country; }
    const Text& City() const { return _city; }

private:
    bool _hasAddress;
    JsonWebRequestWrapper _requestWrapper;
    Text _country, _city;
};

} // namespace mibble::corvel
