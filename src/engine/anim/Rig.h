// A character made of separate pictures: parts with parents, pivots and drawing order, and the clips that move them.
#pragma once
#include "engine/anim/Clip.h"

#include <functional>
#include <map>
#include <string>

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

// Builds the parts of `rigJson` under `parent`, one node per part (placed at its pivot, so turns and scales act about
// it), with pictures from `folder` of `pictures`. `unitsPerPixel` sizes the rig in the parent's units. Adds an Animator
// on `parent` with a state per clip, started in the default clip. Throws std::runtime_error naming what is wrong.
RigInfo BuildRig(Node& parent, const std::string& rigJson, Pictures& pictures, const std::string& folder, float unitsPerPixel);
// A state per clip, the default first; each trigger goes to its clip, and a clip played once returns to the default.
void AddRigStates(Animator& animator, const RigInfo& rig);

} // namespace mibble::engine
