// What the driver's tree shows, as rectangles in screen pixels from the top left, for tests of layout rules.
#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace mibble::test_support {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    bool Holds(const Box& o, double margin = 0) const
    {
        return o.x >= x + margin && o.y >= y + margin && o.x + o.w <= x + w - margin && o.y + o.h <= y + h - margin;
    }
    bool Meets(const Box& o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
};

struct Shown {
    // Its place in the draw order: what comes later is drawn over what comes earlier.
    std::size_t order;
    Box box;
};

// Every visible item of that name, in draw order.
inline std::vector<Shown> FindAll(const nlohmann::json& tree, std::string_view name)
{
    std::vector<Shown> found;
    const auto& nodes = tree["nodes"];
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i]["name"] == name) {
            const auto& r = nodes[i]["rect"];
            found.push_back({i, {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()}});
        }
    return found;
}

// The first drawn of that name.
inline std::optional<Box> First(const nlohmann::json& tree, std::string_view name)
{
    auto found = FindAll(tree, name);
    return found.empty() ? std::nullopt : std::optional<Box>(found.front().box);
}

} // namespace mibble::test_support
