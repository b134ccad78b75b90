/*
 * Finds the topmost active node whose name has a player, lets that player make one move, and
 * repeats. Stage ends arrive over the bus as a count, which both meets the goal and restarts the
 * stuck timer.
 */
#include "play/Play.h"

#include "engine/app/Engine.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Scene.h"
#include "minigame/model/StageEndedSignal.h"

#include <stdexcept>

namespace mibble::drive {

namespace {

void Collect(const engine::Node& node, const PlayerTable& players, const engine::Node*& last)
{
    if (!node.ActiveInHierarchy())
        return;
    // Parents are tested before children, so a known child replaces its known parent, and a later
    // sibling an earlier one.
    if (players.contains(node.Name()))
        last = &node;
    for (auto& child : node.Children())
        Collect(*child, players, last);
}

} // namespace

const engine::Node* TopStage(engine::Engine& engine, const PlayerTable& players)
{
    // The lasting screens draw over every scene and were loaded first; within a scene, later nodes draw on top.
    for (engine::Scene* scene : engine.Scenes().Loaded()) {
        const engine::Node* last = nullptr;
        Collect(scene->Root(), players, last);
        if (last)
            return last;
    }
    return nullptr;
}

void Play(Finger& finger, engine::SignalBus& bus, const PlayerTable& players, const PlayGoal& goal, double stuckAfter)
{
    int ended = 0;
    auto subscription = bus.Subscribe<minigame::StageEndedSignal>([&ended](const auto&) { ++ended; });
    auto& tasks = finger.Engine().Tasks();
    double lastEnd = tasks.Now();
    while (ended < goal.stages && (goal.until.empty() || !finger.Find(goal.until))) {
        int before = ended;
        const engine::Node* stage = TopStage(finger.Engine(), players);
        // The lookup cannot miss, since TopStage returns only nodes named in the table.
        bool acted = stage && players.find(stage->Name())->second(finger, *stage);
        if (!acted)
            finger.Wait(0.1);
        if (ended != before)
            lastEnd = tasks.Now();
        // Moves don't restart the timer, only ended stages do, so tapping without effect still
        // throws.
        if (tasks.Now() - lastEnd > stuckAfter)
            throw std::runtime_error("play is stuck in " + (stage ? "'" + stage->Name() + "'" : std::string("a scene it cannot play")));
    }
}

} // namespace mibble::drive
