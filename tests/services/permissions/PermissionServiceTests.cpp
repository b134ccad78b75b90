/*
 * Tests PermissionService on a fake device, where a request stays open until the test answers it,
 * and on the desktop's permission file, which answers at once. The service asks the device only
 * for a permission not yet held, and opens the settings as well after repeated requests or an
 * earlier refusal for good. That refusal is kept in the saved data, while the count of requests
 * lasts only as long as one service.
 */
#include "../support/SavedData.h"
#include "platform/permissions/PermissionFile.h"
#include "services/permissions/PermissionService.h"

#include <gtest/gtest.h>
#include <set>

using namespace mibble;
using namespace mibble::services::permissions;
using engine::Permission;

namespace {

// A device whose user answers when the test says so.
struct FakeDevice final : engine::IPermissions {
    bool IsGranted(Permission permission) override { return granted.contains(permission); }
    void Request(Permission permission, const engine::PermissionAnswers& answers) override
    {
        requests.push_back(permission);
        // The callbacks are copied because the test calls them after Request has returned, when
        // the caller's object may be gone.
        pending = answers;
    }
    // Notes the number of the request about to be made, as the service opens the settings before
    // it asks. A 3 means that two requests had reached the device and the third was next.
    void OpenAppSettings() override { settingsOpenedAtRequest.push_back(static_cast<int>(requests.size()) + 1); }
    // Answers the latest request with its own permission. A request must have been made first,
    // since back() on an empty vector is undefined.
    void Answer(void (*pick)(const engine::PermissionAnswers&, Permission)) { pick(pending, requests.back()); }

    std::set<Permission> granted;
    std::vector<Permission> requests;
    std::vector<int> settingsOpenedAtRequest;
    engine::PermissionAnswers pending;
};

void Deny(const engine::PermissionAnswers& a, Permission p) { a.denied(p); }
// Only reports the answer. It does not add to the device's granted set, so IsGranted stays false
// afterwards.
void Grant(const engine::PermissionAnswers& a, Permission p) { a.granted(p); }
void DenyForGood(const engine::PermissionAnswers& a, Permission p) { a.deniedForGood(p); }

struct PermissionServiceTest : ::testing::Test {
    fixtures::SavedData data;
    FakeDevice device;
    std::unique_ptr<PermissionService> service = std::make_unique<PermissionService>(device, *data.store);
};

} // namespace

TEST_F(PermissionServiceTest, NotificationIsNeverServedHere)
{
    // Everything else is granted, so the refusal below can come only from the Notification type
    // itself.
    device.granted = { Permission::Camera, Permission::Microphone };
    EXPECT_FALSE(service->GetPermissionStatus(PermissionType::Notification));
    auto request = service->TryGetPermission(PermissionType::Notification);
    ASSERT_TRUE(request.Done());
    EXPECT_FALSE(request.Result());
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(PermissionServiceTest, HeldPermissionAsksNothing)
{
    device.granted = { Permission::Microphone };
    EXPECT_TRUE(service->GetPermissionStatus(PermissionType::Microphone));
    EXPECT_FALSE(service->GetPermissionStatus(PermissionType::Camera));
    auto request = service->TryGetPermission(PermissionType::Microphone);
    ASSERT_TRUE(request.Done());
    EXPECT_TRUE(request.Result());
    EXPECT_TRUE(device.requests.empty());
    EXPECT_TRUE(device.settingsOpenedAtRequest.empty());
}

TEST_F(PermissionServiceTest, ThirdRequestOfARunAlsoOpensTheSettings)
{
    for (int i = 0; i < 4; ++i) {
        auto request = service->TryGetPermission(PermissionType::Microphone);
        EXPECT_FALSE(request.Done()) << "request " << i + 1 << " must wait for the user";
        // The first three requests are denied and the fourth is granted, so the result is true
        // only when i is 3.
        device.Answer(i < 3 ? Deny : Grant);
        ASSERT_TRUE(request.Done());
        EXPECT_EQ(request.Result(), i == 3);
    }
    EXPECT_EQ(device.requests.size(), 4u);
    // From the third request on, the settings open each time. The user is still asked as well,
    // which is why the device saw all four requests.
    EXPECT_EQ(device.settingsOpenedAtRequest, (std::vector<int> { 3, 4 }));
}

TEST_F(PermissionServiceTest, RefusalForGoodOpensTheSettingsInLaterRuns)
{
    {
        auto request = service->TryGetPermission(PermissionType::Camera);
        device.Answer(DenyForGood);
        EXPECT_FALSE(request.Result());
    }
    // A refusal for good does not open the settings in the run where it is given; it only leaves
    // the mark checked next.
    EXPECT_TRUE(device.settingsOpenedAtRequest.empty());
    EXPECT_EQ(data.store->GetInt("ANDROID_PERMISSIONS_NEVER_ASK_AGAIN/android.permission.CAMERA"), 1);
    data.store->Save();
    data.Restart();
    service = std::make_unique<PermissionService>(device, *data.store);
    auto request = service->TryGetPermission(PermissionType::Camera);
    // The new service starts its own count, so this is its first request and only the saved mark
    // can open the settings. The device was not reset and already holds one request, hence the 2.
    EXPECT_EQ(device.settingsOpenedAtRequest, std::vector<int> { 2 });
    device.Answer(Grant);
    EXPECT_TRUE(request.Result());
}

TEST_F(PermissionServiceTest, DesktopGrantsOnRequestUnlessTheParentTookItBack)
{
    std::vector<std::filesystem::path> opened;
    // The callback stands in for opening the file on the desktop and only records the path.
    platform::PermissionFile desktop(data.files, data.folder.Path(), [&](const std::filesystem::path& p) { opened.push_back(p); });
    PermissionService onDesktop(desktop, *data.store);

    auto first = onDesktop.TryGetPermission(PermissionType::Microphone);
    ASSERT_TRUE(first.Done());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(onDesktop.GetPermissionStatus(PermissionType::Microphone));

    // Plays the parent editing the file while the app runs. The same service sees the change at
    // its next query, without a restart.
    data.files.WriteText(data.folder / "permissions.json", R"({"microphone": "refused"})");
    EXPECT_FALSE(onDesktop.GetPermissionStatus(PermissionType::Microphone));
    auto second = onDesktop.TryGetPermission(PermissionType::Microphone);
    ASSERT_TRUE(second.Done());
    EXPECT_FALSE(second.Result());
    auto third = onDesktop.TryGetPermission(PermissionType::Microphone);
    ASSERT_TRUE(third.Done());
    EXPECT_FALSE(third.Result());
    // Of the three requests only the last opens the settings, and the first counts although it was
    // granted. On the desktop the settings are the permission file itself.
    EXPECT_EQ(opened, std::vector<std::filesystem::path> { data.folder / "permissions.json" });
    // Asking again must not write over the parent's refusal.
    EXPECT_EQ(data.files.ReadText(data.folder / "permissions.json"), R"({"microphone": "refused"})");
}
