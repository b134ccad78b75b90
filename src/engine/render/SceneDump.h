// What a person would see: every visible drawable with its node's name, screen rectangle and text, in draw order.
#pragma once
#include "engine/ports/Display.h"

#include <span>
#include <string>
#include <vector>

namespace mibble::engine {

class Scene;
class Node;

struct VisibleItem {
    std::string name;
    // The nearest ancestor that names a screen or stage, for scripts that look for one.
    std::string owner;
    PixelRect rect;
    std::string text;
    const Node* node = nullptr;
};

std::vector<VisibleItem> DumpVisible(std::span<Scene* const> scenes, Size screen);

} // namespace mibble::engine
