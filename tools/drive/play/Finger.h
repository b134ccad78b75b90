// What the driver's `play` may do in a stage or screen: see what is on screen, touch it as a finger would, and let
// time pass. A player is one step of playing one kind of stage; `play` calls it again until the stage ends.
#pragma once
#include "engine/render/SceneDump.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mibble::engine {
class Engine;
class Node;
} // namespace mibble::engine

namespace mibble::drive {

class Finger {
public:
    virtual ~Finger() = default;

    virtual engine::Engine& Engine() = 0;
    virtual engine::Size Screen() = 0;
    virtual std::vector<engine::VisibleItem> Visible() = 0;
    // The topmost visible item of that name, or nullptr.
    virtual const engine::VisibleItem* Find(std::string_view name) = 0;
    // A world point of the node's scene in pixels from the top left.
    virtual glm::vec2 ToScreen(const engine::Node& node, glm::vec3 world) = 0;

    virtual void Tap(float x, float y) = 0;
    void Tap(const engine::VisibleItem& item)
    {
        Tap(item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f);
    }
    // Puts a finger down at the first point, moves it through the others one frame each, and lifts it.
    virtual void Drag(const std::vector<glm::vec2>& path) = 0;
    virtual void Wait(double seconds) = 0;
    // Types into the focused field, as a keyboard would.
    virtual void Type(const std::string& text) = 0;
};

// One step in the stage whose node it was registered for. Returns false when there was nothing to do yet.
using Player = std::function<bool(Finger&, const engine::Node& stage)>;

// Players by the name of the node that a stage or screen bears.
using PlayerTable = std::map<std::string, Player, std::less<>>;

} // namespace mibble::drive
