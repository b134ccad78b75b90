// Tracing every glyph as children do: slowly and off the line, quickly, with a mouse, on both screen shapes; and
// the ways a stroke must not be completed.
#include "TracingWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace mibble;
using namespace mibble::games::tracing;
using namespace mibble::games::tracing::testing;

namespace {

// A third of the stroke's width off the ink's edge.
constexpr float kStray = 35 + 70.0f / 3 - 0.5f;

// Finger or mouse decides the pointer id that Trace sends; slow or quick decides its step and its
// sway.
enum class Hand { SlowStrayingFinger, QuickFinger, SlowMouse, QuickMouse };

// One way of tracing: tablet picks both the part's layout and the screen's size, and name becomes
// the end of the test's name, so it holds letters and digits only.
struct Way {
    Hand hand;
    bool tablet;
    const char* name;
};

const Way kWays[] = {
    {Hand::SlowStrayingFinger, false, "SlowStrayingFinger16by9"},
    {Hand::QuickFinger, false, "QuickFinger16by9"},
    {Hand::SlowMouse, true, "SlowStrayingMouse4by3"},
    {Hand::QuickMouse, true, "QuickMouse4by3"},
};

// Presses at the stroke's start and runs along it; a slow hand goes a point a frame and sways a third of the
// width off the ink to each side, a quick one covers five points a frame.
void Trace(TracingWorld& world, std::size_t s, Hand hand)
{
    bool quick = hand == Hand::QuickFinger || hand == Hand::QuickMouse;
    // The part is told of a mouse by this id alone; a finger uses id 0, as the helpers of
    // TracingWorld do.
    int id = hand == Hand::SlowMouse || hand == Hand::QuickMouse ? services::input::InputPointer::kMouseId : 0;
    auto& stroke = world.Stroke(s);
    std::size_t last = stroke.PointCount() - 1;
    auto at = [&](std::size_t i) {
        // A full swing takes 16 points: point 4 lies kStray, about 57.8 units, to one side, point
        // 12 as far to the other, and points 0 and 8 on the line. The stroke therefore starts
        // exactly at its first point.
        float sway = quick ? 0 : kStray * std::sin(float(i) * 2 * std::numbers::pi_v<float> / 16);
        return world.Screen(world.Along(s, i, sway));
    };
    world.fingers.Raise(world.fingers.down, at(0), id);
    world.Frame();
    // Running four past the end makes a step of five reach the last point whatever the count: with
    // last = 12 the steps are 0, 5, 10, 15, and 15 is held at 12. A slow hand just rests on the
    // end for four more frames.
    for (std::size_t i = 0; i <= last + 4; i += quick ? 5 : 1) {
        world.fingers.Raise(world.fingers.move, at(std::min(i, last)), id);
        world.Frame();
    }
    world.fingers.Raise(world.fingers.up, at(last), id);
    world.Frame();
}

// Each case is one glyph with one way of tracing it, so a failure names both.
class EveryGlyph : public ::testing::TestWithParam<std::tuple<std::string, Way>> {};

TEST_P(EveryGlyph, IsTracedToItsEnd)
{
    auto [glyph, way] = GetParam();
    TracingWorld world(way.tablet);
    // Set before Start, because Screen turns world points into touches by this size.
    world.display.size = way.tablet ? engine::Size{1024, 768} : engine::Size{1280, 720};
    world.Start(glyph);
    std::size_t strokes = world.Glyph().DrawPaths().size();
    for (std::size_t s = 0; s < strokes; ++s) {
        // Touches are refused during the introduction and the praise between strokes, so each
        // stroke waits for its turn.
        ASSERT_TRUE(world.WaitForTouches()) << "stroke " << s + 1;
        // The part offers the strokes in the order of the template; tracing another one would
        // prove nothing about this one.
        ASSERT_EQ(world.part->CurrentPath(), &world.Stroke(s));
        Trace(world, s, way.hand);
        ASSERT_TRUE(world.Done(s)) << "stroke " << s + 1 << " was lost";
    }
    EXPECT_FLOAT_EQ(world.Glyph().Ink()->Coverage(), 1);
    // The wait is bounded, so a part that gets stuck fails the check below instead of hanging the
    // test.
    for (int i = 0; i < 600 && !world.part->IsComplete(); ++i)
        world.Frame();
    EXPECT_TRUE(world.part->IsComplete());
    EXPECT_EQ(world.audio.Heard(DrawPartAudioManager::RightChoice), int(strokes));
}

// Crosses the 36 glyphs with the 4 ways, which gives 144 cases.
std::vector<std::tuple<std::string, Way>> Cases()
{
    std::vector<std::tuple<std::string, Way>> cases;
    for (const auto& glyph : AllGlyphs())
        for (const auto& way : kWays)
            cases.emplace_back(glyph, way);
    return cases;
}

// Names a case such as GlyphA_QuickFinger16by9, joining the glyph to the way's name.
INSTANTIATE_TEST_SUITE_P(Tracing, EveryGlyph, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return "Glyph" + std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
});

// Glyph units by which the stroke's points leave the straight line from its start to its end.
float Bulge(const StrokeTemplate& stroke)
{
    glm::vec2 a = stroke.points.front(), b = stroke.points.back();
    float most = 0;
    for (auto p : stroke.points) {
        glm::vec2 ab = b - a;
        // A closed stroke starts and ends at one point, so ab has no length; t is then 0 and the
        // bulge is the greatest distance from the start.
        float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
        most = std::max(most, glm::length(p - (a + t * ab)));
    }
    return most;
}

TEST(Tracing, AStraightDragFromStartToEndDoesNotCompleteACurvedStroke)
{
    int curved = 0;
    for (const auto& glyph : AllGlyphs()) {
        auto strokes = DrawLetterTemplate::FromJson(PackStrokes(glyph)).strokes;
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            // A stroke that leaves its chord by less than 80 units is skipped, since a straight
            // drag may rightly trace it.
            if (Bulge(strokes[s]) < 80)
                continue;
            ++curved;
            // Every curved stroke gets a world of its own, so what one drag leaves behind cannot
            // affect the next.
            TracingWorld world;
            world.Start(glyph);
            // Earlier strokes are traced properly first.
            for (std::size_t before = 0; before < s; ++before) {
                Trace(world, before, Hand::QuickFinger);
                ASSERT_TRUE(world.Done(before) && world.WaitForTouches());
            }
            glm::vec3 from = world.Along(s, 0), to = world.Along(s, strokes[s].points.size() - 1);
            std::vector<glm::vec3> line;
            // Makes 41 evenly spaced points, both ends included, so the drag fails for its path
            // and not for missing the start or the end.
            for (int i = 0; i <= 40; ++i)
                line.push_back(from + (to - from) * (float(i) / 40));
            world.Drag(line);
            // The stroke must still be the current one with its guide running again, which means
            // it was begun anew and not merely left unfinished.
            EXPECT_EQ(world.part->CurrentPath(), &world.Stroke(s)) << glyph << " stroke " << s + 1;
            EXPECT_TRUE(world.Stroke(s).GuideRunning()) << glyph << " stroke " << s + 1;
        }
    }
    // Keeps the test from passing with nothing tried, should the threshold or the strokes change
    // so that few count as curved.
    EXPECT_GT(curved, 15);
}

TEST(Tracing, ATapDoesNotCompleteAClosedStroke)
{
    // The second value is the index of the closed stroke. In 10 it is the zero, which can be
    // reached only after the one has been traced.
    for (auto [glyph, stroke] : {std::pair{"O", 0}, std::pair{"10", 1}}) {
        TracingWorld world;
        world.Start(glyph);
        if (stroke == 1) {
            Trace(world, 0, Hand::QuickFinger);
            ASSERT_TRUE(world.Done(0) && world.WaitForTouches());
        }
        // On a closed stroke the start is also the end, so a tap here touches both without going
        // round.
        auto start = world.Along(std::size_t(stroke), 0);
        for (int taps = 0; taps < 3; ++taps) {
            world.Down(start);
            world.Move(start);
            world.Up(start);
        }
        EXPECT_EQ(world.part->CurrentPath(), &world.Stroke(std::size_t(stroke))) << glyph;
        // The limit is a half and not zero because in 10 the first stroke is already inked.
        EXPECT_LT(world.Glyph().Ink()->Coverage(), 0.5f) << glyph;
    }
}

TEST(Tracing, AStrokeStartsOverWhenTheFingerStartsFarStraysLiftsOrIsPaused)
{
    TracingWorld world;
    world.Start("L");
    auto& stroke = world.Stroke(0);
    auto* ink = world.Glyph().Ink();
    std::size_t half = stroke.PointCount() / 2;

    // Too far from the start: nothing is taken.
    world.Drag({world.Along(0, half), world.Along(0, half + 5)});
    EXPECT_EQ(ink->Coverage(), 0);
    EXPECT_TRUE(stroke.GuideRunning());

    // A way to lose the stroke, run once it is half traced, with the text that names it in a
    // failure.
    struct Loss {
        const char* what;
        std::function<void()> lose;
    };
    // The sideways pull goes 80 units off the centre line, 45 past the edge of a stroke 70 wide.
    // The slow hand's sway of about 57.8 units is still accepted, so the limit lies between the
    // two.
    const Loss losses[] = {
        {"lifted halfway", [&] { world.Up(world.Along(0, half)); }},
        {"pulled sideways", [&] { world.Move(world.Along(0, half, 35 + 45)); }},
        {"paused", [&] { world.part->SetPause(true), world.Frame(), world.part->SetPause(false); }},
    };
    for (const auto& loss : losses) {
        world.Down(world.Along(0, 0));
        // A press near enough to the start takes the stroke and stops its guide. This also shows
        // that the round before left the stroke ready to be traced again.
        EXPECT_FALSE(stroke.GuideRunning()) << loss.what;
        for (std::size_t i = 0; i <= half; ++i)
            world.Move(world.Along(0, i));
        EXPECT_GT(ink->Coverage(), 0.2f) << loss.what;
        loss.lose();
        world.Frame();
        EXPECT_EQ(ink->Coverage(), 0) << loss.what;
        EXPECT_TRUE(stroke.GuideRunning()) << loss.what;
        EXPECT_EQ(world.part->CurrentPath(), &stroke) << loss.what;
        // The pull and the pause leave the finger down, so it is lifted here before the next round
        // presses again. After the first loss this is a second lift, which must do no harm.
        world.Up(world.Along(0, half));
    }
    // A second finger cannot take the stroke while one traces, but its moves drive it.
    world.Down(world.Along(0, 0));
    // Raised directly, because the Down and Move helpers send id 0 and this finger needs id 1.
    world.fingers.Raise(world.fingers.down, world.Screen(world.Along(0, 3)), 1);
    for (std::size_t i = 0; i < stroke.PointCount(); ++i)
        world.fingers.Raise(world.fingers.move, world.Screen(world.Along(0, i)), 1), world.Frame();
    EXPECT_TRUE(world.Done(0));
}

TEST(Tracing, TheIntroductionIsHeardOnTheFirstLessonOnlyAndEverySoundIsGivenBackOnce)
{
    for (bool first : {true, false}) {
        TracingWorld world;
        world.Start("A", first);
        // The general introduction depends on the first-launch flag, while the glyph's own name is
        // spoken in both cases.
        EXPECT_EQ(world.audio.Heard("LetsLearnLetters"), first ? 1 : 0);
        EXPECT_EQ(world.audio.Heard("TheLetter"), 1);
        EXPECT_EQ(world.audio.Heard(DrawPartAudioManager::DrawItemPronounce), 1);
        for (std::size_t s = 0; s < 3; ++s) {
            Trace(world, s, Hand::QuickFinger);
            ASSERT_TRUE(world.Done(s));
            // The result is ignored because after the third stroke the part has no more touches to
            // wait for.
            world.WaitForTouches();
        }
        for (int i = 0; i < 600 && !world.part->IsComplete(); ++i)
            world.Frame();
        ASSERT_TRUE(world.part->IsComplete());
        EXPECT_EQ(world.audio.Heard(DrawPartAudioManager::RightChoice), 3);
        // Heard once in the introduction and once more after the glyph is finished.
        EXPECT_EQ(world.audio.Heard("TheLetter"), 2);
        EXPECT_EQ(world.audio.Heard(DrawPartAudioManager::NiceOne), 1);
        EXPECT_EQ(world.audio.Holding(), 0U);
        EXPECT_EQ(world.audio.released, 7);
        EXPECT_EQ(world.fingers.Listening(), 0);
        // Ending a part that has already completed must not give its sounds back a second time, so
        // the count stays at 7.
        world.part->ForceEnd();
        EXPECT_EQ(world.audio.released, 7);
    }
}

TEST(Tracing, AForcedEndSilencesAndStopsListeningMidStroke)
{
    TracingWorld world;
    world.Start("S");
    world.Down(world.Along(0, 0));
    world.Move(world.Along(0, 3));
    world.part->ForceEnd();
    // The second call checks that ending twice changes nothing.
    world.part->ForceEnd();
    EXPECT_EQ(world.audio.Holding(), 0U);
    EXPECT_EQ(world.fingers.Listening(), 0);
    // Destroying the node after the end, and running on for 30 frames, must release nothing
    // further: 7 is the same count as for a lesson traced to its end.
    world.part->GetNode().Destroy();
    world.Frame(30);
    EXPECT_EQ(world.audio.released, 7);
}

TEST(Tracing, APauseHoldsTheSpinAndTheShrink)
{
    TracingWorld world;
    world.Start("I");
    for (std::size_t s = 0; s < 3; ++s) {
        Trace(world, s, Hand::QuickFinger);
        ASSERT_TRUE(world.Done(s));
        // No wait after the last stroke: WaitForTouches would run on until the part is complete,
        // and the spin to be paused would be over.
        if (s < 2)
            world.WaitForTouches();
    }
    auto& glyph = world.Glyph().GetNode();
    // The spin has begun once the rotation leaves 0. Ten more frames put the pause well inside it.
    for (int i = 0; i < 600 && glyph.LocalRotation().y == 0; ++i)
        world.Frame();
    world.Frame(10);
    world.part->SetPause(true);
    float held = glyph.LocalRotation().y;
    world.Frame(120);
    // Compared exactly, since nothing may write the rotation during the pause. The scale near 1
    // shows that the shrink has not begun either.
    EXPECT_EQ(glyph.LocalRotation().y, held);
    EXPECT_GT(world.part->GetNode().LocalScale().x, 0.99f);
    EXPECT_FALSE(world.part->IsComplete());
    world.part->SetPause(false);
    for (int i = 0; i < 600 && !world.part->IsComplete(); ++i)
        world.Frame();
    EXPECT_TRUE(world.part->IsComplete());
    EXPECT_NEAR(world.part->GetNode().LocalScale().x, 0, 1e-3);
}

} // namespace
