/*
 * Plays the letter lesson, one action a call: a stroke of the drawing, else a loose picture half,
 * else the next button. It holds no state of its own; the lesson's parts tell on each call what is
 * left to do.
 */
#include "play/Players.h"
#include "play/TracingPlayers.h"

#include "engine/scene/Node.h"
#include "games/letters/lesson/LearnLetterContext.h"

namespace mibble::drive {

namespace {

// Drags a loose half of the picture a little towards the middle and lets it go; it flies home by itself.
bool PutHalfBack(Finger& finger, const games::letters::DivideLetterWordPart& part)
{
    if (!part.AcceptsTouches())
        return false;
    for (const auto& half : part.Parts()) {
        // Skips halves already home and those that have not come apart yet.
        if (!half || half->IsPartOnPlace() || !half->HasSeparated())
            continue;
        auto* picture = half->GetNode().GetInChildren<engine::SpriteRenderer>();
        auto rect = picture ? picture->LocalRect() : std::nullopt;
        if (!rect)
            continue;
        // The middle of the sprite's own rectangle, carried into the world and then to pixels, so
        // the finger lands on the picture even where the node's origin lies elsewhere.
        glm::vec2 mid = (rect->first + rect->second) / 2.0f;
        glm::vec3 centre = picture->GetNode().WorldMatrix() * glm::vec4(mid, 0, 1);
        glm::vec2 from = finger.ToScreen(half->GetNode(), centre);
        glm::vec2 to = finger.ToScreen(half->GetNode(), part.FullImage().WorldPosition());
        std::vector<glm::vec2> path;
        // Stops at 12 of 24 steps, halfway: from x 100 towards 300 the finger lifts at 200.
        for (int i = 0; i <= 12; ++i)
            path.push_back(from + (to - from) * (float(i) / 24));
        finger.Drag(path);
        return true;
    }
    return false;
}

bool PlayLesson(Finger& finger, const engine::Node& stage)
{
    auto* lesson = stage.Get<games::letters::LearnLetterContext>();
    if (!lesson)
        return false;
    // The || stops at the first that acts, so no call both traces and drags.
    if (TraceStroke(finger, lesson->DrawPart()) || PutHalfBack(finger, lesson->DividePart()))
        return true;
    if (lesson->NextButtonShown()) {
        if (auto* button = finger.Find("NextButton")) {
            finger.Tap(*button);
            return true;
        }
    }
    return false;
}

} // namespace

void AddLetterPlayers(PlayerTable& table) { table.emplace("LearnLetterContext", PlayLesson); }

} // namespace mibble::drive
