// Facts about the device. A fact the machine lacks stays empty.
#pragma once
#include <string>

namespace mibble::engine {

struct DeviceFacts {
    std::string deviceId;        // a stable hash, never the raw machine id
    std::string model;
    std::string manufacturer;
    std::string osName;
    std::string osVersion;
    std::string locale;          // "en-US"
    std::string language;        // "en"
    std::string country;         // "US"
    std::string timeZone;        // "Europe/Berlin"
    std::string appVersion;
    int memoryMegabytes = 0;     // 0 when unknown
    int processorCount = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual DeviceFacts Facts() = 0;
    // What the system says about the network: whether a way out of the machine is up.
    virtual bool NetworkReachable() = 0;
};

} // namespace mibble::engine
