/*
 * Checks the facts and the network state that LinuxDevice reads from system files and environment
 * variables. Machine stands in for a computer: a test writes files under a temporary root, fills
 * in the environment, and then asks for a Device that looks there. The files must be in place
 * before the device is questioned. One last test uses the real system and can check little more
 * than that values are present.
 */
#include "../TempFolder.h"
#include "platform/device/LinuxDevice.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

using namespace mibble;
using fixtures::TempFolder;

namespace {

// A made-up machine: files under a temporary root and an environment of its own.
struct Machine {
    // The path must be relative: joining an absolute one to the root would drop the root and write
    // to the real system. Missing parent folders are made, and an existing file is replaced.
    void Write(const std::string& path, const std::string& text)
    {
        auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    platform::LinuxDevice Device(std::string salt = "salt") const
    {
        // The lambda keeps its own copy of the variables, so later changes to the machine's
        // environment do not reach a device already made. Its files are not copied, and they
        // vanish with the Machine.
        auto environment = this->environment;
        return platform::LinuxDevice({.appVersion = "1.2.3",
                                      .appSalt = std::move(salt),
                                      .root = root.Path(),
                                      .environment = [environment](const std::string& name) -> std::optional<std::string> {
                                          auto it = environment.find(name);
                                          return it == environment.end() ? std::nullopt : std::optional(it->second);
                                      }});
    }

    TempFolder root;
    std::map<std::string, std::string> environment;
};

// The heading line that Linux puts at the top of its IPv4 route table. It goes before the rows of
// each case, so the reader must get past it.
const char* kRoutes = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT\n";

} // namespace

TEST(LinuxDevice, ReadsTheFactsOfTheMachine)
{
    Machine machine;
    machine.Write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
    machine.Write("sys/class/dmi/id/product_name", "Tab 10\n");
    machine.Write("sys/class/dmi/id/sys_vendor", "To Be Filled By O.E.M.\n");
    machine.Write("proc/meminfo", "MemTotal:        8039268 kB\nMemFree:          123 kB\n");
    machine.Write("etc/machine-id", "0123456789abcdef0123456789abcdef\n");
    machine.Write("etc/timezone", "Europe/Berlin\n");
    machine.environment = {{"LANG", "de_AT.UTF-8"}};

    auto facts = machine.Device().Facts();
    EXPECT_EQ(facts.osName, "Debian GNU/Linux");
    EXPECT_EQ(facts.osVersion, "12");
    EXPECT_EQ(facts.model, "Tab 10");
    EXPECT_EQ(facts.manufacturer, "") << "a firmware blank is no maker";
    // 8039268 kB / 1024 is 7850.8, and the fraction is dropped.
    EXPECT_EQ(facts.memoryMegabytes, 7850);
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_EQ(facts.timeZone, "Europe/Berlin");
    EXPECT_EQ(facts.locale, "de-AT");
    EXPECT_EQ(facts.language, "de");
    EXPECT_EQ(facts.country, "AT");
    EXPECT_EQ(facts.appVersion, "1.2.3");

    // The id has a fixed length, does not contain the start of the machine's own id, and comes out
    // the same from a second device. Another salt gives a different one.
    EXPECT_EQ(facts.deviceId.size(), 64u);
    EXPECT_EQ(facts.deviceId.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(machine.Device().Facts().deviceId, facts.deviceId);
    EXPECT_NE(machine.Device("another app").Facts().deviceId, facts.deviceId);
}

TEST(LinuxDevice, WhatTheMachineLacksStaysAbsent)
{
    Machine machine;
    // With an empty root and no variables, the reading must not throw: missing text becomes an
    // empty string and missing memory becomes 0.
    auto facts = machine.Device().Facts();
    for (const auto* fact : {&facts.deviceId, &facts.model, &facts.manufacturer, &facts.osName, &facts.osVersion,
                             &facts.locale, &facts.language, &facts.country, &facts.timeZone})
        EXPECT_EQ(*fact, "");
    EXPECT_EQ(facts.memoryMegabytes, 0);
    EXPECT_FALSE(machine.Device().NetworkReachable());
}

TEST(LinuxDevice, LocaleAndTimeZoneFollowTheirVariables)
{
    // LC_ALL and LC_MESSAGES each win over LANG. Encodings and modifiers are cut off and the
    // country is put in capitals, so pt_br@latin becomes pt-BR, while C and POSIX name no locale.
    // A zone loses its leading colon or its zoneinfo folder, and an empty TZ counts like an unset
    // one.
    const struct {
        std::map<std::string, std::string> environment;
        const char* locale;
        const char* country;
        const char* zone;
    } cases[] = {
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "pt_br@latin"}}, "pt-BR", "BR", "Etc/UTC"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "nl_BE.UTF-8"}}, "nl-BE", "BE", "Etc/UTC"},
        {{{"LANG", "fr"}, {"TZ", ":America/New_York"}}, "fr", "", "America/New_York"},
        {{{"LANG", "C.UTF-8"}, {"TZ", "/usr/share/zoneinfo/Asia/Tokyo"}}, "", "", "Asia/Tokyo"},
        {{{"LC_ALL", "POSIX"}, {"TZ", ""}}, "", "", "Etc/UTC"},
    };
    for (const auto& c : cases) {
        Machine machine;
        std::filesystem::create_directories(machine.root / "etc");
        // The zone is to be read from where the link points. Making a link does not need its
        // target to exist, so this works without zone data installed.
        std::filesystem::create_symlink("/usr/share/zoneinfo/Etc/UTC", machine.root / "etc/localtime");
        machine.environment = c.environment;
        auto facts = machine.Device().Facts();
        EXPECT_EQ(facts.locale, c.locale) << c.locale;
        EXPECT_EQ(facts.country, c.country) << c.locale;
        EXPECT_EQ(facts.timeZone, c.zone) << c.zone;
    }
}

TEST(LinuxDevice, ReachableOnlyThroughADefaultRouteOnAnInterfaceThatIsUp)
{
    // A default route has a destination and a mask of all zeros. The third case has a route to its
    // local network only, so it does not count, and neither do the default routes over lo. An IPv6
    // default route is enough when there is no IPv4 one.
    const struct {
        const char* routes;
        const char* routes6;
        const char* state;
        bool reachable;
    } cases[] = {
        {"wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n", "", "up", true},
        {"wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n", "", "down", false},
        {"wlan0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n", "", "up", false},
        {"lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", "up", false},
        {"", "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 00000400 00000002 00000000 00000003 wlan0\n", "up", true},
        {"", "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n", "up", false},
    };
    for (const auto& c : cases) {
        Machine machine;
        machine.Write("proc/net/route", std::string(kRoutes) + c.routes);
        machine.Write("proc/net/ipv6_route", c.routes6);
        // The state of a case applies to wlan0 alone; lo reads unknown throughout.
        machine.Write("sys/class/net/wlan0/operstate", std::string(c.state) + "\n");
        machine.Write("sys/class/net/lo/operstate", "unknown\n");
        EXPECT_EQ(machine.Device().NetworkReachable(), c.reachable) << c.routes << c.routes6 << c.state;
    }
}

TEST(LinuxDevice, ReadsThisMachine)
{
    // No root or environment is given, so the defaults lead to the real system.
    platform::LinuxDevice device({.appVersion = "0", .appSalt = "salt"});
    auto facts = device.Facts();
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_GT(facts.memoryMegabytes, 0);
    EXPECT_FALSE(facts.osName.empty());
    // The answer depends on where the test runs, so it is ignored; the call just has to return
    // without throwing.
    device.NetworkReachable();
}
