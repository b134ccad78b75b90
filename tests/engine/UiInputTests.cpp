/*
 * Checks buttons, canvas groups and scroll views by sending pointer and wheel events through whole
 * engine frames. Events are in screen pixels and rectangles in canvas units from their parent's
 * anchor. The two scales are equal here, so a rectangle at the canvas centre lies around pixel
 * (640, 360). The vertical axes are opposed: pointer y grows downwards, anchored y upwards. Each
 * event takes one frame, so a drag's speed depends on how far each move goes.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace mibble::engine;
using namespace mibble::engine::testing;

namespace {

// The click handler keeps the address of this object, so it must stay where it was built for as
// long as the subscription lives.
struct Clickable {
    Clickable(UiWorld& ui, Node& parent, glm::vec2 at, glm::vec2 size)
    {
        auto& rect = ui.AddRect(parent, "Button", at, size);
        picture = &rect.GetNode().Add<Picture>();
        button = &rect.GetNode().Add<Button>();
        button->SetTarget(picture);
        subscription = button->OnClick([this] { ++clicks; });
    }
    Picture* picture;
    Button* button;
    int clicks = 0;
    Subscription subscription;
};

TEST(UiInput, AClickReachesTheTopmostButtonOnlyAndAPressAnswersInTheSameFrame)
{
    UiWorld ui;
    // On screen this one spans x from 490 to 790 and the next from 540 to 840. A tap at 700 is
    // therefore over both, and one at 520 is over this one alone.
    Clickable below(ui, ui.Root(), {0, 0}, {300, 300});
    Clickable above(ui, ui.Root(), {50, 0}, {300, 300}); // later sibling: drawn over
    // A second canvas sorted in front takes what it covers and lets the rest through.
    Node& overlay = ui.engine.Scenes().Find("ui")->Root().AddChild("Overlay");
    auto& front = overlay.Add<Canvas>(ui.display);
    front.SetSortingOrder(10);
    Clickable popup(ui, overlay, {-500, 0}, {100, 100});

    ui.Down(640 + 60, 360);
    // Down has run a single frame, so the pressed tint must already be set by the frame that took
    // the event.
    EXPECT_EQ(above.picture->Tint(), Tints{}.pressed);
    ui.Up(640 + 60, 360);
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 0);
    EXPECT_EQ(above.picture->Tint(), Tints{}.normal);

    ui.Tap(640 - 120, 360); // only the lower one is here
    EXPECT_EQ(below.clicks, 1);
    // The popup is centred at 640 - 500 = 140. The earlier taps fell outside it and so passed
    // through the front canvas.
    ui.Tap(140, 360);
    EXPECT_EQ(popup.clicks, 1);

    // A group that stops blocking lets the pointer through; one that is not interactable keeps its buttons still.
    auto& group = above.button->GetNode().Add<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    ui.Tap(640 + 60, 360);
    EXPECT_EQ(below.clicks, 2);
    group.SetBlocksRaycasts(true);
    // Unlike the case before, the button still catches the tap and swallows it: neither count
    // moves, so nothing falls through to the button below.
    group.SetInteractable(false);
    ui.Tap(640 + 60, 360);
    EXPECT_EQ(above.clicks, 1);
    EXPECT_EQ(below.clicks, 2);
}

TEST(UiInput, AButtonLooksDisabledFromTheFrameAGroupAboveItTurnsOffUntilItIsOnAgain)
{
    UiWorld ui;
    auto& panel = ui.AddRect(ui.Root(), "Panel", {0, 0}, {600, 600});
    Clickable inside(ui, panel.GetNode(), {0, 0}, {100, 100});
    Clickable outside(ui, ui.Root(), {400, 0}, {100, 100});
    auto& group = panel.GetNode().Add<CanvasGroup>();
    ui.Frame();
    EXPECT_EQ(inside.picture->Tint(), Tints{}.normal);

    // Each way a group comes to stand above a button, or to stop standing there.
    struct Step {
        const char* what;
        std::function<void()> act;
        Color inside, outside;
    };
    const Tints tints;
    // The steps build on one another and must keep this order. The group stays not interactable
    // from the first step to the last, so disabling the component lifts its effect and enabling it
    // brings the effect back. The second button is under the panel only from the second step to
    // the fifth.
    const std::vector<Step> steps = {
        {"the group turns off", [&] { group.SetInteractable(false); }, tints.disabled, tints.normal},
        {"a button moves under it", [&] { outside.button->GetNode().SetParent(panel.GetNode()); }, tints.disabled, tints.disabled},
        {"the group is disabled", [&] { group.SetEnabled(false); }, tints.normal, tints.normal},
        {"the group is enabled", [&] { group.SetEnabled(true); }, tints.disabled, tints.disabled},
        {"a button moves out", [&] { outside.button->GetNode().SetParent(ui.Root()); }, tints.disabled, tints.normal},
        {"the group turns on", [&] { group.SetInteractable(true); }, tints.normal, tints.normal},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // A single frame has to be enough for both buttons to take their new look.
        ui.Frame();
        EXPECT_EQ(inside.picture->Tint(), step.inside);
        EXPECT_EQ(outside.picture->Tint(), step.outside);
    }
}

TEST(UiInput, ADragPastTheThresholdOrALiftElsewhereDoesNotClick)
{
    UiWorld ui;
    Clickable target(ui, ui.Root(), {0, 0}, {300, 300});
    ui.Down(640, 360);
    ui.Move(645, 362); // a wobble under the threshold still clicks
    ui.Up(645, 362);
    EXPECT_EQ(target.clicks, 1);

    ui.Down(640, 360);
    // Going past the threshold once rules out the click, even though the finger returns to where
    // it began and lifts there.
    ui.Move(640 + ui.events.DragThreshold() + 2, 360);
    ui.Move(640, 360);
    ui.Up(640, 360);
    EXPECT_EQ(target.clicks, 1);

    ui.Down(640, 360);
    ui.Up(100, 100);
    EXPECT_EQ(target.clicks, 1);

    // Two fingers press two buttons at once and each lifts its own.
    Clickable other(ui, ui.Root(), {-400, 0}, {200, 200});
    // Each finger has its own id, and they lift in the opposite order to the presses, so a press
    // has to be matched by finger and not by order.
    ui.Down(640, 360, 1);
    ui.Down(240, 360, 2);
    ui.Up(240, 360, 2);
    ui.Up(640, 360, 1);
    EXPECT_EQ(target.clicks, 2);
    EXPECT_EQ(other.clicks, 1);
}

TEST(UiInput, APaddedHitAreaTakesTapsAndAPressBegunElsewhereNeverClicks)
{
    UiWorld ui;
    Clickable target(ui, ui.Root(), {0, 0}, {100, 100});
    target.picture->SetRaycastPadding(20); // a hit area larger than the picture
    // The picture ends 50 pixels from its centre and the padding moves the edge to 70, so a tap at
    // 65 hits only because of the padding.
    ui.Tap(640 + 65, 360);
    EXPECT_EQ(target.clicks, 1);
    ui.Down(100, 100);
    ui.Move(400, 360); // over the button, but the press began in the world
    ui.Up(640, 360);
    EXPECT_EQ(target.clicks, 1);
}

// A vertical list of horizontal rows, each row wider than the screen.
struct Lists {
    explicit Lists(UiWorld& ui)
    {
        auto& viewport = ui.AddRect(ui.Root(), "List", {0, 0}, {0, 0});
        // Stretching makes the viewport fill the canvas, which is why it can be added with no
        // size.
        viewport.Stretch();
        viewport.GetNode().Add<Picture>().SetColor(Color{1, 1, 1, 0});
        viewport.GetNode().Add<RectMask>();
        // Six rows of 300 make 1800 units against 720 on screen. With anchors and pivot at the
        // top, y is 0 at the start of the list and grows as it scrolls on; a width of 0 means as
        // wide as the parent.
        auto& content = ui.AddRect(viewport.GetNode(), "Rows", {0, 0}, {0, 6 * 300});
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        list = &viewport.GetNode().Add<ScrollView>(viewport, content);
        for (int i = 0; i < 6; ++i) {
            auto& rowView = ui.AddRect(content.GetNode(), "Row", {0, -300.0f * i}, {0, 300});
            rowView.SetAnchors({0, 1}, {1, 1});
            rowView.SetPivot({0.5f, 1});
            rowView.GetNode().Add<RectMask>();
            // 3000 units in a row 1280 wide. The pivot is at the left edge, so x is 0 at the start
            // and goes negative as the row scrolls.
            auto& rowContent = ui.AddRect(rowView.GetNode(), "Tiles", {0, 0}, {3000, 300});
            rowContent.SetAnchors({0, 0.5f});
            rowContent.SetPivot({0, 0.5f});
            auto& row = rowView.GetNode().Add<ScrollView>(rowView, rowContent);
            // Sideways only, which leaves vertical drags for the list around it.
            row.SetAxes(ScrollAxes::Horizontal);
            rows.push_back(&row);
            // The button is as long as the row's content and nearly as high, so most drags in
            // these tests begin on a button and the scroll view has to take them over.
            tiles.push_back(std::make_unique<Clickable>(ui, rowContent.GetNode(), glm::vec2(0, 0), glm::vec2(3000, 280)));
        }
        // Gives the rectangles their places before the first event is sent.
        ui.canvas->Layout();
    }
    ScrollView* list;
    std::vector<ScrollView*> rows;
    std::vector<std::unique_ptr<Clickable>> tiles;
};

TEST(UiInput, AFlingDeceleratesAndAnOverPullSpringsBack)
{
    UiWorld ui;
    Lists lists(ui);
    RectTransform& content = *lists.list->Content();
    // Flick up by 60 pixels a frame.
    ui.Down(640, 600, 3);
    // Six moves of 60 pixels at 60 frames a second come to about 3600 pixels a second, well above
    // the 1500 asked for below.
    for (int i = 1; i <= 6; ++i)
        ui.Move(640, 600 - 60.0f * i, 3);
    ui.Up(640, 240, 3);
    float speed = lists.list->Velocity().y;
    EXPECT_GT(speed, 1500);
    float before = content.AnchoredPosition().y;
    ui.Frame(30);
    EXPECT_GT(content.AnchoredPosition().y, before + 100); // it went on after the lift
    EXPECT_LT(lists.list->Velocity().y, speed * 0.7f);     // and slowed down
    // Ten seconds, by which time the speed must be exactly zero and not merely small.
    ui.Frame(600);
    EXPECT_EQ(lists.list->Velocity().y, 0);
    EXPECT_EQ(lists.tiles[0]->clicks, 0);

    // Pulled 300 pixels past the top, the content stretches less than the finger, then settles at the top again.
    lists.list->SetNormalizedPosition({0, 0});
    ui.Frame();
    ui.Down(640, 100, 4);
    for (int i = 1; i <= 3; ++i)
        ui.Move(640, 100 + 100.0f * i, 4);
    // Past the top y is negative, so the sign is turned to give the length of the pull.
    float pulled = -content.AnchoredPosition().y;
    EXPECT_GT(pulled, 50);
    EXPECT_LT(pulled, 300);
    ui.Up(640, 400, 4);
    // One second for the spring to bring the content back.
    ui.Frame(60);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.5);
}

TEST(UiInput, ARowInsideAListTakesSidewaysDragsAndHandsUpAndDownToTheList)
{
    UiWorld ui;
    Lists lists(ui);
    RectTransform& list = *lists.list->Content();
    RectTransform& row = *lists.rows[0]->Content();
    // Row 0 covers y from 0 to 300. The finger goes 240 pixels left and only 10 down, so the row
    // takes the drag; its content may trail the finger by less than 40, and the list must not move
    // at all.
    ui.Down(640, 150);
    ui.Move(540, 155);
    ui.Move(400, 160);
    EXPECT_LT(row.AnchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(list.AnchoredPosition().y, 0);
    ui.Up(400, 160);

    // Ends the fling left by the lift, which would otherwise carry the row away from the position
    // noted next.
    lists.rows[0]->StopMovement();
    float rowX = row.AnchoredPosition().x;
    ui.Down(640, 600);
    // Now 100 pixels up against 10 sideways, so the list takes the drag and follows for more than
    // 250 of the 300 pixels.
    ui.Move(630, 500);
    ui.Move(620, 300);
    EXPECT_GT(list.AnchoredPosition().y, 250);
    EXPECT_FLOAT_EQ(row.AnchoredPosition().x, rowX);
    ui.Up(620, 300);

    // The plain wheel over a row scrolls the list; a sideways wheel scrolls the row.
    lists.list->StopMovement();
    // Read only after the list was stopped: a leftover fling would raise y by itself and hide a
    // wheel that does nothing.
    float listY = list.AnchoredPosition().y;
    ui.Send(WheelEvent{0, -1, 640, 360});
    EXPECT_GT(list.AnchoredPosition().y, listY);
    // The list has scrolled, so the row under the pointer is found by a raycast and a walk up to
    // the nearest scroll view, not by its index.
    RectTransform& under = *ui.events.Raycast({640, 360})->GetInParent<ScrollView>()->Content();
    float underX = under.AnchoredPosition().x;
    ui.Send(WheelEvent{2, 0, 640, 360});
    // A positive sideways wheel moves the row on, which shows as a smaller x.
    EXPECT_LT(under.AnchoredPosition().x, underX);
}

} // namespace
