// Keyframe clips: tracks of node properties addressed by a child path, sampled at a time. Keys are linear to the
// next key unless they name an ease.
#pragma once
#include "engine/tween/Ease.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mibble::engine {

enum class TrackProperty { X, Y, Rotation, ScaleX, ScaleY, Opacity, Sprite };

struct Key {
    float time = 0;
    float value = 0;
    // The curve from this key to the next.
    Ease ease = Ease::Linear;
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

struct Track {
    std::string path;
    TrackProperty property = TrackProperty::X;
    std::vector<Key> keys;
    std::vector<SpriteKey> sprites;

    float Sample(float time) const;
    // The sprite shown at `time`: the last key at or before it, or the first.
    const std::string& SpriteAt(float time) const;
};

struct Clip {
    std::string name;
    double length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

using ClipSet = std::map<std::string, std::shared_ptr<const Clip>>;

// Reads the "clips" object of a rig file. Throws std::runtime_error naming what is wrong.
ClipSet LoadClips(std::string_view json);

} // namespace mibble::engine
