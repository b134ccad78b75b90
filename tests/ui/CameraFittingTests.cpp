/*
 * Checks how a camera's orthographic size and position follow the display and a set of keypoints.
 * Both tests run in a TweenWorld, so a transition advances only when Run steps whole frames, and a
 * check before Run sees what was applied at once. The first test swaps the display size under an
 * adjuster. The second walks the keypoint history through the container-resolved interface and
 * reads the camera's node.
 */
#include "TweenWorld.h"

#include "ui/components/camera/CameraAdjuster.h"
#include "ui/components/camera/CameraByKeypointsAdjuster.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace mibble::ui::components {
namespace {

TEST(CameraAdjuster, ShowsTheDesignOfA16By9PhoneOnAnyPhoneAndTheDesignItselfOnATablet)
{
    testing::TweenWorld world;
    auto& camera = world.Root().AddChild("Camera").Add<engine::Camera>();
    // Expected height grows with the screen's ratio: 2340/1080 is 2.1667, and 8.5 / 1.7778 *
    // 2.1667 gives 10.36. A 4:3 tablet is wider than the design, yet the size stays at 8.5 instead
    // of shrinking.
    for (auto [size, expected] : {std::pair{engine::Size{1080, 2340}, 8.5f / 1.7777778f * (2340.0f / 1080)}, {engine::Size{1080, 1920}, 8.5f},
                                  {engine::Size{1536, 2048}, 8.5f}}) {
        world.display.size = size;
        CameraAdjuster adjuster(world.tweens, camera, &world.display);
        EXPECT_NEAR(camera.OrthographicSize(), expected, 0.01f) << size.width << "x" << size.height;
    }
    world.display.size = {1080, 2340};
    CameraAdjuster adjuster(world.tweens, camera, &world.display);
    EXPECT_NEAR(camera.OrthographicSize(), 10.36f, 0.01f);
    // A new display size alone does not move the camera; it keeps 10.36 until ApplyManually fits
    // it again.
    world.display.size = {1080, 1920};
    adjuster.AdjustSize(8.5f, false, 0.5f, false);
    EXPECT_NEAR(camera.OrthographicSize(), 10.36f, 0.01f) << "the same size, not forced: nothing changes";
    adjuster.ApplyManually();
    EXPECT_NEAR(camera.OrthographicSize(), 8.5f, 0.01f);
    adjuster.AdjustSize(6, true, 0.5f, false);
    world.Run(0.25);
    EXPECT_GT(camera.OrthographicSize(), 6);
    world.Run(0.3);
    EXPECT_NEAR(camera.OrthographicSize(), 6, 0.01f);
}

enum class Spot { Room, Shelf, Window };

TEST(CameraByKeypointsAdjuster, PushesAndPopsBackThroughTheHistoryToTheDefault)
{
    testing::TweenWorld world;
    auto& camera = world.Root().AddChild("Camera").Add<engine::Camera>();
    std::vector<BaseCameraKeypoint<Spot>*> keypoints;
    for (auto [spot, x, fov] : {std::tuple{Spot::Room, 0.0f, 5.0f}, {Spot::Shelf, 10.0f, 3.0f}}) {
        auto& node = world.Root().AddChild("Keypoint");
        node.SetLocalPosition({x, 0, 0});
        keypoints.push_back(&node.Add<BaseCameraKeypoint<Spot>>(spot, fov, 0.5f, engine::Ease::Linear));
    }
    engine::Container container;
    InstallCameraByKeypointsAdjuster<Spot>(container, world.tweens, camera, keypoints, Spot::Room);
    container.Initialize();
    auto& adjuster = container.Resolve<ICameraByKeypointsAdjuster<Spot>>();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);

    adjuster.PushKeypoint(Spot::Shelf);
    world.Run(0.25);
    EXPECT_NEAR(camera.GetNode().WorldPosition().x, 5, 0.2f);
    world.Run(0.3);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3);
    // Pushing the default spot still adds a history entry, so the first pop has the shelf to
    // return to.
    adjuster.PushKeypoint(Spot::Room);
    world.Run(0.6);
    EXPECT_NE(adjuster.PopKeypoint(), nullptr);
    world.Run(0.6);
    EXPECT_NEAR(camera.GetNode().WorldPosition().x, 10, 0.01f) << "back to the shelf";
    adjuster.PopKeypoint();
    world.Run(0.6);
    EXPECT_NEAR(camera.GetNode().WorldPosition().x, 0, 0.01f) << "then to the default";
    EXPECT_EQ(adjuster.PopKeypoint(), nullptr);

    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so the previous sink must be back before
    // the vector goes out of scope.
    auto previous = engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    // Window has no keypoint. The push returns null, leaves the camera where it was and logs the
    // enum's number, 2.
    EXPECT_EQ(adjuster.PushKeypoint(Spot::Window), nullptr);
    engine::Log::SetSink(previous);
    EXPECT_EQ(errors, std::vector<std::string>{"Keypoint \"2\" not presented in CameraAdjuster setup."});
    EXPECT_NEAR(camera.GetNode().WorldPosition().x, 0, 0.01f);
}

} // namespace
} // namespace mibble::ui::components
