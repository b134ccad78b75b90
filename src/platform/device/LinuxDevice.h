// Device facts read from a Linux machine: its release file, firmware tables, locale, time zone and routes.
#pragma once
#include "engine/ports/Device.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace mibble::platform {

class LinuxDevice final : public engine::IDevice {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    struct Options {
        std::string appVersion;
        // Mixed into the device id, so that the id of one app tells nothing about the machine or other apps.
        std::string appSalt;
        // Where the machine's files are; a test points it at a made-up machine.
        std::filesystem::path root = "/";
        // The process environment unless given.
        Environment environment;
    };

    explicit LinuxDevice(Options options);

    engine::DeviceFacts Facts() override;
    bool NetworkReachable() override;

private:
    std::optional<std::string> ReadLine(const std::filesystem::path& path) const;
    std::optional<std::string> Variable(const std::string& name) const;
    void ReadRelease(engine::DeviceFacts& facts) const;
    void ReadLocale(engine::DeviceFacts& facts) const;
    std::string TimeZone() const;
    std::string DeviceId() const;
    int MemoryMegabytes() const;
    bool InterfaceUp(const std::string& name) const;

    Options _options;
};

} // namespace mibble::platform
