/*
 * Checks that the sound, vibration and user name settings take effect and survive a restart over
 * the same data folder. SettingsService passes its switches on to the audio levels and the
 * vibration service, and keeps its flags directly in the preference store. UserDataService keeps
 * the name through the saving service, so it relies on the save that comes with losing focus.
 */
#include "services/support/SavedData.h"

#include "services/audio/IAudioService.h"
#include "services/settings/SettingsService.h"
#include "services/settings/UserDataService.h"
#include "services/settings/VibrationService.h"

#include <gtest/gtest.h>

namespace mibble::services::settings {
namespace {

// Only the two levels the switches set.
using audio::AdditionalCondition;
using audio::IgnorePause;
using audio::SourceHandle;

struct Levels final : audio::IAudioService {
    SourceHandle GetSource(const std::string&) override { return {}; }
    void ReleaseSource(SourceHandle) override {}
    engine::Task<> PlayAudio(SourceHandle, AdditionalCondition) override { co_return; }
    void PauseAudio(SourceHandle) override {}
    void UnpauseAudio(SourceHandle) override {}
    engine::Task<> WaitForAudioFinish(SourceHandle, AdditionalCondition) override { co_return; }
    bool CheckForAudioFinish(SourceHandle, IgnorePause, AdditionalCondition) override { return true; }
    void SetMusicLevel(float level) override { music = level; }
    void SetSFXLevel(float level) override { effects = level; }
    engine::Subscription OnSoundStarted(std::function<void(const std::string&)>) override { return {}; }
    // Starts at -1, which no switch sets, so an untouched level differs from both off (0) and on
    // (1).
    float music = -1, effects = -1;
};

TEST(SettingsService, SwitchesReadOnUntilSetAndAreAppliedAndKeptAcrossRuns)
{
    fixtures::SavedData data;
    Levels levels;
    std::vector<HapticType> played;
    VibrationService vibration([&played](HapticType type) { played.push_back(type); });
    vibration.Vibrate(HapticType::Success);
    EXPECT_TRUE(played.empty()) << "not allowed before anything allows it";
    {
        // Scoped so that this service is gone before Restart replaces the store it was built on.
        SettingsService settings(vibration, levels, *data.store);
        EXPECT_TRUE(settings.GetMusicStatus() && settings.GetSFXStatus() && settings.GetVibrationStatus());
        // The getters already read true with nothing stored; Bootstrap is what applies them to the
        // levels and the vibration.
        settings.Bootstrap();
        EXPECT_EQ(levels.music, 1);
        EXPECT_EQ(levels.effects, 1);
        EXPECT_TRUE(vibration.IsAvailable());
        settings.SetMusicStatus(false);
        settings.SetVibrationStatus(false);
        EXPECT_EQ(levels.music, 0);
    }
    vibration.Vibrate(HapticType::LightImpact);
    EXPECT_TRUE(played.empty());
    // The flags live in the preference store itself, which the app writes out when it goes.
    data.store->Save();
    data.Restart();
    // Not bootstrapped: its getters read the stored flags directly.
    SettingsService again(vibration, levels, *data.store);
    EXPECT_FALSE(again.GetMusicStatus());
    EXPECT_TRUE(again.GetSFXStatus());
    again.SetVibrationStatus(true);
    vibration.Vibrate(HapticType::HeavyImpact);
    // The two earlier requests were dropped while vibration was not allowed, not held back for
    // later.
    EXPECT_EQ(played, std::vector<HapticType>{HapticType::HeavyImpact});
}

TEST(UserDataService, TheNameIsChildUntilSetAndIsSaved)
{
    fixtures::SavedData data;
    UserDataService users(*data.saving);
    EXPECT_EQ(users.GetUserName(), "Child");
    users.SetUserName("Ada");
    // Raises the focus loss that writes the name, then replaces the saving service. The first
    // UserDataService was built on the old one, so a new one is made for reading.
    data.Restart();
    UserDataService again(*data.saving);
    EXPECT_EQ(again.GetUserName(), "Ada");
}

} // namespace
} // namespace mibble::services::settings
