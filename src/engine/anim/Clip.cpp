/*
 * Loads keyframe clips from a rig's JSON and samples their tracks. LoadClips builds each clip and
 * has ReadTrack check and sort the keys; Sample and SpriteAt rely on that order for their binary
 * searches. Outside the keyed range the nearest end key holds.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace mibble::engine {

float Track::Sample(float time) const
{
    if (keys.empty())
        return 0;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // Finds the first key strictly later than `time`. The two checks above ensure there is one,
    // and one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    // The earlier key's ease shapes the span. Linear keys of 10 at time 0 and 30 at time 2,
    // sampled at 0.5, give t = 0.25 and the value 15.
    return a.value + (b.value - a.value) * Evaluate(a.ease, t);
}

const std::string& Track::SpriteAt(float time) const
{
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    if (sprites.empty())
        return kNone;
    auto next = std::upper_bound(sprites.begin(), sprites.end(), time, [](float t, const SpriteKey& k) { return t < k.time; });
    return next == sprites.begin() ? sprites.front().sprite : (next - 1)->sprite;
}

namespace {

// The property names a rig may use; any other makes LoadClips throw.
const std::map<std::string, TrackProperty, std::less<>> kProperties{
    {"x", TrackProperty::X},           {"y", TrackProperty::Y},           {"rotation", TrackProperty::Rotation},
    {"scaleX", TrackProperty::ScaleX}, {"scaleY", TrackProperty::ScaleY}, {"opacity", TrackProperty::Opacity},
    {"sprite", TrackProperty::Sprite},
};

Track ReadTrack(const std::string& where, const std::string& path, TrackProperty property, const nlohmann::json& keys)
{
    Track track{path, property, {}, {}};
    if (!keys.is_array())
        throw std::runtime_error(where + ": keys must be a list");
    for (auto& key : keys) {
        if (!key.is_array() || key.size() < 2 || !key[0].is_number())
            throw std::runtime_error(where + ": a key is [time, value] or [time, value, ease]");
        float time = key[0].get<float>();
        // Sprite keys go to their own list and have no ease; a third element is ignored.
        if (property == TrackProperty::Sprite) {
            track.sprites.push_back({time, key[1].get<std::string>()});
            continue;
        }
        Key k{time, key[1].get<float>(), Ease::Linear};
        if (key.size() > 2) {
            auto ease = ParseEase(key[2].get<std::string>());
            if (!ease)
                throw std::runtime_error(where + ": unknown ease " + key[2].dump());
            k.ease = *ease;
        }
        track.keys.push_back(k);
    }
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys of equal time keep their order in the file and make a jump: after an earlier
    // key, [1, 0] then [1, 5] runs towards 0 and shows 5 from time 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(), byTime);
    std::stable_sort(track.sprites.begin(), track.sprites.end(), byTime);
    return track;
}

} // namespace

// One bad clip fails the whole load, and no partial set is returned.
ClipSet LoadClips(std::string_view text)
{
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("rig does not parse: ") + e.what());
    }
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_object())
        throw std::runtime_error("rig has no \"clips\" object");
    ClipSet clips;
    for (auto& [name, body] : root["clips"].items()) {
        try {
            auto clip = std::make_shared<Clip>();
            clip->name = name;
            clip->loop = body.value("loop", false);
            // The length is not worked out from the keys. Left out, it is 0: the clip never wraps,
            // and an end-of-clip transition can fire at once.
            clip->length = body.value("length", 0.0);
            // Needs a named local: items() refers to the object it is called on, and a temporary
            // would be gone before the loop ran.
            const nlohmann::json tracks = body.value("tracks", nlohmann::json::object());
            for (auto& [path, properties] : tracks.items())
                for (auto& [property, keys] : properties.items()) {
                    auto found = kProperties.find(property);
                    if (found == kProperties.end())
                        throw std::runtime_error("clip " + name + ": unknown property " + property);
                    clip->tracks.push_back(ReadTrack("clip " + name + ", " + path + "." + property, path, found->second, keys));
                }
            clips[name] = std::move(clip);
        } catch (const nlohmann::json::exception& e) {
            // Adds the clip's name to JSON type errors, such as text where a number belongs. The
            // runtime_errors thrown above are not caught here and pass through unchanged.
            throw std::runtime_error("clip " + name + ": " + e.what());
        }
    }
    return clips;
}

} // namespace mibble::engine
