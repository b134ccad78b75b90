/*
 * Collects facts about the machine from its files, its environment and the system, and tells
 * whether a network route exists. Facts runs the readers one after another, and a source that is
 * absent leaves its field as it was, empty or zero instead of failing the whole. Files are looked
 * up beneath _options.root and variables through _options.environment, so both can be replaced
 * together. NetworkReachable reads the route tables anew at each call and keeps no result.
 */
#include "platform/device/LinuxDevice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <openssl/evp.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace mibble::platform {

namespace fs = std::filesystem;

namespace {

std::string Trim(std::string text)
{
    // isspace is defined only for unsigned char values and EOF, so the parameter type keeps bytes
    // above 127 from arriving negative.
    auto blank = [](unsigned char c) { return std::isspace(c); };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() gives the position just past the last nonblank character, so the erase takes only the
    // trailing blanks.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

bool SameText(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different length never match, so a name that merely starts
    // like a placeholder is kept.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Firmware often carries the board maker's blanks in place of a name.
bool Placeholder(std::string_view text)
{
    constexpr std::array<std::string_view, 7> blanks = {"",
                                                        "To be filled by O.E.M.",
                                                        "Default string",
                                                        "System Product Name",
                                                        "System manufacturer",
                                                        "Not Applicable",
                                                        "None"};
    return std::any_of(blanks.begin(), blanks.end(), [&](std::string_view blank) { return SameText(text, blank); });
}

// os-release values may be quoted, with backslash escapes inside double quotes.
std::string Unquote(std::string value)
{
    // Text without a matching pair of quotes comes back unchanged, and so does a lone quote
    // character.
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') || value.back() != value.front())
        return value;
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // Inside double quotes a backslash is dropped and the next character kept: "a\$b" gives
        // a$b. A backslash right before the closing quote has nothing to escape and stays. Inside
        // single quotes backslashes are ordinary text.
        if (value.front() == '"' && value[i] == '\\' && i + 2 < value.size())
            ++i;
        out += value[i];
    }
    return out;
}

std::string Sha256Hex(std::string_view data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("cannot hash the device id");
    std::string hex;
    // Two digits for each byte, zero padded, so a SHA-256 digest is always 64 characters.
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

std::optional<std::string> ProcessVariable(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

} // namespace

LinuxDevice::LinuxDevice(Options options) : _options(std::move(options))
{
    // Variable calls this function without testing it, and an empty std::function would throw.
    if (!_options.environment)
        _options.environment = ProcessVariable;
}

std::optional<std::string> LinuxDevice::ReadLine(const fs::path& path) const
{
    // Joining an absolute path would replace the root, so the leading slash is removed first.
    std::ifstream in(_options.root / path.relative_path());
    std::string line;
    // A missing or empty file gives nullopt, but a blank first line gives an empty string; callers
    // test for both.
    if (!in || !std::getline(in, line))
        return std::nullopt;
    return Trim(line);
}

std::optional<std::string> LinuxDevice::Variable(const std::string& name) const
{
    auto value = _options.environment(name);
    // A variable set to nothing counts as unset, so the search goes on to the next source.
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

engine::DeviceFacts LinuxDevice::Facts()
{
    engine::DeviceFacts facts;
    facts.deviceId = DeviceId();
    facts.appVersion = _options.appVersion;
    // The loop pairs each field with its firmware file; an unreadable file or a placeholder leaves
    // the field untouched.
    for (auto [field, file] : {std::pair{&facts.model, "product_name"}, std::pair{&facts.manufacturer, "sys_vendor"}})
        if (auto value = ReadLine(fs::path("/sys/class/dmi/id") / file); value && !Placeholder(*value))
            *field = *value;
    ReadRelease(facts);
    ReadLocale(facts);
    facts.timeZone = TimeZone();
    facts.memoryMegabytes = MemoryMegabytes();
    // sysconf returns -1 when it can't tell, which becomes 0. It asks the running system, whatever
    // the root is.
    facts.processorCount = static_cast<int>(std::max(0L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    return facts;
}

void LinuxDevice::ReadRelease(engine::DeviceFacts& facts) const
{
    for (const char* path : {"etc/os-release", "usr/lib/os-release"}) {
        std::ifstream in(_options.root / path);
        if (!in)
            continue;
        std::string line;
        while (std::getline(in, line)) {
            auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            auto key = Trim(line.substr(0, equals));
            auto value = Unquote(Trim(line.substr(equals + 1)));
            if (key == "NAME")
                facts.osName = value;
            else if (key == "VERSION_ID")
                facts.osVersion = value;
        }
        // The first file that opens settles it, even when it lacks a key; the second is only a
        // fallback for a missing first.
        return;
    }
}

// "en_US.UTF-8" and "en_US@euro" both name the locale "en-US"; "C" and "POSIX" name none.
void LinuxDevice::ReadLocale(engine::DeviceFacts& facts) const
{
    std::optional<std::string> name;
    // The first of these that is set wins, in the order POSIX gives them for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((name = Variable(variable)))
            break;
    if (!name)
        return;
    auto code = name->substr(0, name->find_first_of(".@"));
    if (code == "C" || code == "POSIX" || code.empty())
        return;
    // "pt_br" splits into "pt" and "BR" and gives "pt-BR"; a bare "eo" has no country and is the
    // whole locale.
    auto split = code.find_first_of("_-");
    std::string language = code.substr(0, split);
    std::string country = split == std::string::npos ? "" : code.substr(split + 1);
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    facts.language = language;
    facts.country = country;
    facts.locale = country.empty() ? language : language + "-" + country;
}

std::string LinuxDevice::TimeZone() const
{
    auto fromZoneFile = [](std::string path) {
        auto at = path.find("zoneinfo/");
        // Nine is the length of "zoneinfo/": "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
        return at == std::string::npos ? std::string() : path.substr(at + 9);
    };
    if (auto tz = Variable("TZ")) {
        // TZ may begin with a colon, so ":Europe/Paris" means "Europe/Paris". An absolute path is
        // a zone file, whose name is cut from the path; if it has none, the machine's own setting
        // decides.
        auto zone = tz->front() == ':' ? tz->substr(1) : *tz;
        if (!zone.empty() && zone.front() != '/')
            return zone;
        if (auto named = fromZoneFile(zone); !named.empty())
            return named;
    }
    if (auto zone = ReadLine("/etc/timezone"); zone && !zone->empty())
        return *zone;
    std::error_code error;
    // Where etc/localtime is a plain file and not a link, read_symlink reports an error and the
    // zone stays empty.
    auto target = fs::read_symlink(_options.root / "etc/localtime", error);
    return error ? std::string() : fromZoneFile(target.string());
}

std::string LinuxDevice::DeviceId() const
{
    // The second path is tried when the first is missing or blank. Changing the salt or this order
    // changes the id of a machine already known.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (auto id = ReadLine(path); id && !id->empty())
            return Sha256Hex(*id + _options.appSalt);
    return {};
}

int LinuxDevice::MemoryMegabytes() const
{
    std::ifstream in(_options.root / "proc/meminfo");
    std::string key;
    long kilobytes = 0;
    while (in >> key >> kilobytes) {
        if (key == "MemTotal:")
            return static_cast<int>(kilobytes / 1024);
        // Skips the "kB" after the number; otherwise it would be read as the next key and the
        // following number would fail to parse.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

bool LinuxDevice::InterfaceUp(const std::string& name) const
{
    // Tunnels and some virtual links never say "up", only "unknown", while carrying traffic.
    auto state = ReadLine(fs::path("/sys/class/net") / name / "operstate");
    return state && (*state == "up" || *state == "unknown");
}

// Reachable when a default route leaves through an interface other than loopback that is up.
bool LinuxDevice::NetworkReachable()
{
    std::ifstream routes(_options.root / "proc/net/route");
    std::string line;
    // The IPv4 table opens with a line of column titles; the IPv6 table has none.
    std::getline(routes, line);
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway;
        unsigned flags = 0;
        fields >> name >> destination >> gateway >> std::hex >> flags;
        constexpr unsigned kRouteUp = 0x1;
        // The flags are hexadecimal: 0003 has the up bit, so such a default route counts once its
        // interface is up too.
        if (fields && destination == "00000000" && (flags & kRouteUp) && name != "lo" && InterfaceUp(name))
            return true;
    }
    // Destination, its prefix length, source, its prefix length, next hop, metric, uses, references, flags, device.
    std::ifstream routes6(_options.root / "proc/net/ipv6_route");
    while (std::getline(routes6, line)) {
        std::istringstream in(line);
        std::vector<std::string> fields{std::istream_iterator<std::string>(in), {}};
        // The default route is the all-zero destination, 32 hex digits, with prefix length 00.
        // Short lines are skipped before fields 8 and 9 are used.
        if (fields.size() < 10 || fields[0] != std::string(32, '0') || fields[1] != "00")
            continue;
        constexpr unsigned long kRouteUp = 0x1, kRouteReject = 0x200;
        auto flags = std::stoul(fields[8], nullptr, 16);
        // A reject route matches every address but refuses the traffic, so flags such as 00000201
        // don't count as a connection.
        if ((flags & kRouteUp) && !(flags & kRouteReject) && fields[9] != "lo" && InterfaceUp(fields[9]))
            return true;
    }
    return false;
}

} // namespace mibble::platform
