/*
 * Turns a rig's JSON text into a plan, then builds a character's nodes, sprites and animation
 * states from it. ReadRig indexes the parts by name and by the pictures they show; BuildRig walks
 * them in file order, making a parent before its children. One sprite-making function serves both
 * the parts and the Animator, so swapped pictures get the same pivot and scale rules as the first
 * ones. AddRigStates comes last and wires clips and triggers into the Animator.
 */
#include "engine/anim/Rig.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Pictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace mibble::engine {

namespace {

// An absent key reads as (0, 0), but a key that is present must hold exactly two values; even an
// explicit null throws.
glm::vec2 Pair(const nlohmann::json& j, const char* key)
{
    if (!j.contains(key))
        return glm::vec2(0);
    auto& v = j.at(key);
    if (!v.is_array() || v.size() != 2)
        throw std::runtime_error(std::string("rig: '") + key + "' is not a pair");
    return {v[0].get<float>(), v[1].get<float>()};
}

} // namespace

RigPlan ReadRig(const std::string& rigJson)
{
    nlohmann::json rig;
    try {
        rig = nlohmann::json::parse(rigJson);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("rig does not parse: ") + e.what());
    }
    RigPlan plan;
    RigInfo& info = plan.info;
    info.clips = LoadClips(rigJson);
    info.defaultClip = rig.value("default", std::string("Idle"));
    info.blend = rig.value("blend", 0.15);
    if (rig.contains("triggers"))
        info.triggers = rig["triggers"].get<std::map<std::string, std::string>>();

    for (auto& p : rig.at("parts")) {
        // "position" fills `center`. A parent that is null or not a string counts as none, which
        // puts the part directly under the rig's root.
        RigPlan::Part part{p.at("name").get<std::string>(), p.value("file", std::string()),
                           p.contains("parent") && p["parent"].is_string() ? p["parent"].get<std::string>() : std::string(),
                           Pair(p, "position"), Pair(p, "size"), Pair(p, "pivot"), p.value("z", 0.0f)};
        // A repeated name is listed twice here while the later part replaces the earlier in
        // `parts`; BuildRig still makes one node for it.
        plan.order.push_back(part.name);
        plan.parts[part.name] = part;
    }

    // A picture is anchored to the part that shows it, so a swapped mouth sits where the mouth is.
    for (auto& [name, part] : plan.parts)
        if (!part.file.empty())
            plan.partOfFile[part.file] = part;
    // emplace keeps an entry that is already there, so a file that is some part's own picture
    // stays anchored to that part even when a clip shows it elsewhere.
    for (auto& [name, clip] : info.clips)
        for (auto& track : clip->tracks)
            if (track.property == TrackProperty::Sprite && plan.parts.contains(track.path))
                for (auto& key : track.sprites)
                    plan.partOfFile.emplace(key.sprite, plan.parts[track.path]);
    return plan;
}

RigInfo BuildRig(Node& parent, const RigPlan& rig, Pictures& pictures, const std::string& folder, float unitsPerPixel)
{
    const auto& parts = rig.parts;
    // Holds copies of the folder and the file table, so it can outlive this call and the plan;
    // `pictures` is held by reference and must live as long as it does.
    auto sprite = [&pictures, folder, partOfFile = rig.partOfFile, unitsPerPixel](const std::string& file) -> SpriteRef {
        auto it = partOfFile.find(file);
        if (it == partOfFile.end())
            throw std::runtime_error("rig: no part shows '" + file + "'");
        const RigPlan::Part& part = it->second;
        glm::vec2 corner = part.center - part.size / 2.0f;
        // The pivot becomes a fraction of the part's box: center (100, 50), size (40, 20) and
        // pivot (90, 50) give corner (80, 40) and so (0.25, 0.5). A box without area uses its
        // middle.
        glm::vec2 pivot = part.size.x > 0 && part.size.y > 0 ? (part.pivot - corner) / part.size : glm::vec2(0.5f);
        SpriteRef loaded = pictures.Load(folder + "/" + file);
        auto placed = std::make_shared<Sprite>(*loaded);
        placed->name = file;
        placed->pivot = pivot;
        // Width alone sets the scale: 200 pixels across a part 40 wide at 0.01 units per pixel
        // give 500 pixels per unit, thus 0.4 units on screen.
        placed->pixelsPerUnit = loaded->rect.z / (part.size.x * unitsPerPixel);
        return placed;
    };

    std::map<std::string, Node*> nodes;
    // Recursion makes the parent first wherever the file lists it, and `nodes` returns a part
    // already made instead of adding it twice. It is a std::function so that it can call itself.
    std::function<Node&(const std::string&)> make = [&](const std::string& name) -> Node& {
        if (auto it = nodes.find(name); it != nodes.end())
            return *it->second;
        const RigPlan::Part& part = parts.at(name);
        Node* under = &parent;
        // Pivots and z are given for the whole rig but nodes are placed relative to their parent,
        // so the parent's values are subtracted. A pivot at (90, 50) under one at (100, 80), at
        // 0.01 units per pixel, lands at (-0.1, -0.3); z 5 under z 2 gives -0.003.
        glm::vec2 base(0);
        float baseZ = 0;
        if (!part.parent.empty()) {
            if (!parts.contains(part.parent))
                throw std::runtime_error("rig: part '" + name + "' names an unknown parent '" + part.parent + "'");
            under = &make(part.parent);
            base = parts.at(part.parent).pivot;
            baseZ = parts.at(part.parent).z;
        }
        Node& node = under->AddChild(name);
        // Nearer parts have smaller z, so they draw later.
        node.SetLocalPosition({(part.pivot.x - base.x) * unitsPerPixel, (part.pivot.y - base.y) * unitsPerPixel, -(part.z - baseZ) * 0.001f});
        if (!part.file.empty())
            node.Add<SpriteRenderer>().SetSprite(sprite(part.file));
        nodes[name] = &node;
        return node;
    };
    for (auto& name : rig.order)
        make(name);

    AddRigStates(parent.Add<Animator>(sprite, unitsPerPixel), rig.info);
    return rig.info;
}

void AddRigStates(Animator& animator, const RigInfo& rig)
{
    if (rig.clips.contains(rig.defaultClip))
        animator.AddState(rig.defaultClip, rig.clips.at(rig.defaultClip));
    for (auto& [name, clip] : rig.clips)
        if (name != rig.defaultClip)
            animator.AddState(name, clip);
    // A trigger that names an unknown clip is passed over without an error.
    for (auto& [trigger, clip] : rig.triggers)
        if (rig.clips.contains(clip))
            animator.AddTransition({"", clip, trigger, rig.blend});
    for (auto& [name, clip] : rig.clips)
        if (!clip->loop && name != rig.defaultClip)
            animator.AddTransition({name, rig.defaultClip, "", rig.blend});
}

} // namespace mibble::engine
