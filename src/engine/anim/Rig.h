// A character made of separate pictures: parts with parents, pivots and drawing order, and the clips that move them.
#pragma once
#include "engine/anim/Clip.h"

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace mibble::engine {

class Animator;
class Node;
class Pictures;

struct RigInfo {
    ClipSet clips;
    std::string defaultClip;
    double blend = 0.15;
    // Trigger name to clip name.
    std::map<std::string, std::string> triggers;
};

// A rig file read once, to build the character from as often as it is shown.
struct RigPlan {
    struct Part {
        std::string name, file, parent;
        glm::vec2 center{0}, size{0}, pivot{0};
        float z = 0;
    };
    std::map<std::string, Part> parts;
    // Part names in the file's order.
    std::vector<std::string> order;
    // The part each picture shows on, those a clip swaps in included.
    std::map<std::string, Part> partOfFile;
    RigInfo info;
};

// Throws std::runtime_error naming what is wrong.
RigPlan ReadRig(const std::string& rigJson);
// Builds the parts of `rig` under `parent`, one node per part (placed at its pivot, so turns and scales act about
// it), with pictures from `folder` of `pictures`. `unitsPerPixel` sizes the rig in the parent's units. Adds an Animator
// on `parent` with a state per clip, started in the default clip. Throws std::runtime_error naming what is wrong.
RigInfo BuildRig(Node& parent, const RigPlan& rig, Pictures& pictures, const std::string& folder, float unitsPerPixel);
// A state per clip, the default first; each trigger goes to its clip, and a clip played once returns to the default.
void AddRigStates(Animator& animator, const RigInfo& rig);

} // namespace mibble::engine
