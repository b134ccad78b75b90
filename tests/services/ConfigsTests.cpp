/*
 * Builds a small content pack in a temporary folder, installs the configs over it and checks what
 * the container resolves from its files and from the given settings. The audio list is read when
 * it is first resolved, so each test writes its own version before that. Clips of the voice and
 * effects groups are decoded for the list and report their failures through it, while music is
 * decoded for playing and dropped afterwards. The remaining tests cover error messages, duplicate
 * ids and the other configs.
 */
#include "engine/app/Engine.h"
#include "engine/di/Container.h"
#include "platform/audio/NullAudio.h"
#include "platform/clock/Clocks.h"
#include "platform/files/PosixFileSystem.h"
#include "services/audio/AudioInstaller.h"
#include "services/audio/IAudioService.h"
#include "services/audio/SoundSystem.h"
#include "services/configs/AnalyticsConfig.h"
#include "services/configs/AudioClipContainer.h"
#include "services/configs/ConfigsInstaller.h"
#include "services/configs/DefaultAssetsConfig.h"
#include "services/pause/PauseManager.h"

#include "../platform/audio/Tone.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services::configs;

namespace {

class ConfigsTest : public testing::Test {
protected:
    ConfigsTest()
    {
        std::filesystem::create_directories(pack / "audio");
        std::filesystem::create_directories(pack / "config");
        files.WriteAtomic(pack / "audio" / "tone.wav", fixtures::EncodeTone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, {.seconds = 0.5}));
        files.WriteText(pack / "config" / "default_assets.json", R"({"defaultAssets": ["cat_AnimalMiniGame"], "assetKey": 3})");
        services::audio::InstallAudioService(container, engine, device);
        // At this point audio/config.json does not exist yet. Installing succeeds without it
        // because the list is read on resolving.
        InstallConfigs(container, {files, device, pack, {{"corvelApiKey", "token"}, {"attributionDevKey", "dev"}}});
    }
    // Call before AudioClipContainer is first resolved from a container; the text is read at that
    // moment.
    void WriteAudio(const std::string& text) { files.WriteText(pack / "audio" / "config.json", text); }

    fixtures::TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    std::filesystem::path pack = folder.Path();
    platform::PosixFileSystem files;
    platform::NullAudio device;
    platform::VirtualClock clock{{}};
    engine::Engine engine{clock, nullptr, nullptr};
    engine::Container container;
};

TEST_F(ConfigsTest, TheAudioListReadsThePackInOrderWithItsClipsDecoded)
{
    WriteAudio(R"({"Tone": {"clip": "audio/tone.wav", "volume": 0.5, "group": "voice", "loop": false},
                   "Theme": {"clip": "audio/tone.wav", "volume": 1.0, "group": "music", "loop": true},
                   "animal_sound": {"clip": null, "volume": 1.0, "group": "sfx", "loop": false}})");
    auto& list = container.Resolve<AudioClipContainer>();
    ASSERT_EQ(list.Audios().size(), 3u);
    // "Tone" comes first although "Theme" sorts before it, so the list keeps the order of the file
    // rather than that of sorted keys.
    EXPECT_EQ(list.Audios()[0].sourceId, "Tone");
    EXPECT_NEAR(list.Audios()[0].clip->Length(), 0.5, 1e-3);
    EXPECT_EQ(list.Audios()[0].group, engine::MixerGroup::Voice);
    EXPECT_EQ(list.Audios()[1].loop, engine::Looping::Forever);
    // A null clip is a valid entry: it stays in the list with nothing to play.
    EXPECT_EQ(list.Audios()[2].clip, nullptr);
    EXPECT_TRUE(list.NoDuplicates());
}

TEST_F(ConfigsTest, AMusicTrackIsDecodedOnlyWhileItPlays)
{
    files.WriteAtomic(pack / "audio" / "broken.wav", std::vector<std::uint8_t>(200, 0x42));
    WriteAudio(R"({"Theme": {"clip": "audio/tone.wav", "volume": 1.0, "group": "music", "loop": false},
                   "Broken": {"clip": "audio/broken.wav", "volume": 1.0, "group": "music", "loop": false}})");
    services::pause::PauseManager pauses;
    // The fixture binds no pause manager, so one is added before the audio service is resolved.
    container.BindInstance<services::pause::IPauseManager>(pauses);
    auto& list = container.Resolve<AudioClipContainer>();
    // Music entries are listed without samples. That is also why the damaged music file does not
    // make Audios() throw, as a damaged effect does.
    EXPECT_EQ(list.Audios()[0].clip, nullptr);
    auto& audio = container.Resolve<services::audio::IAudioService>();

    auto theme = audio.GetSource("Theme");
    EXPECT_EQ(theme->Clip(), nullptr);
    // The second round starts from an unloaded source, which shows that the samples can be decoded
    // again after being dropped.
    for (int round = 0; round < 2; ++round) {
        audio.Preload(theme);
        EXPECT_TRUE(audio.PlayAudio(theme, {}).Done());
        ASSERT_NE(theme->Clip(), nullptr);
        EXPECT_NEAR(theme->Clip()->Length(), 0.5, 1e-3);
        // Playing, it keeps its samples; once over, they go, and the next play decodes them again.
        audio.Unload(theme);
        EXPECT_NE(theme->Clip(), nullptr);
        // One frame of a full second outlasts the 0.5 s tone, so the sound is over and the
        // following Unload may drop its samples.
        engine.Frame(1.0);
        EXPECT_TRUE(audio.CheckForAudioFinish(theme, services::audio::IgnorePause::No, {}));
        audio.Unload(theme);
        EXPECT_EQ(theme->Clip(), nullptr);
    }

    // A damaged track is logged and passed over.
    auto broken = audio.GetSource("Broken");
    // The play task completes and the check reports the sound finished although nothing was
    // decoded, so a caller waiting on a damaged track moves on.
    EXPECT_TRUE(audio.PlayAudio(broken, {}).Done());
    EXPECT_EQ(broken->Clip(), nullptr);
    EXPECT_TRUE(audio.CheckForAudioFinish(broken, services::audio::IgnorePause::No, {}));
}

TEST_F(ConfigsTest, ABadAudioListNamesTheFileAndTheEntry)
{
    // Each text is paired with a word its error has to contain: the entry whose file is missing,
    // the unknown group, the field of the wrong type, and the file's name when the top level is no
    // object.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"Tone": {"clip": "audio/missing.wav", "volume": 1, "group": "sfx", "loop": false}})", "\"Tone\""},
        {R"({"Tone": {"clip": "audio/tone.wav", "volume": 1, "group": "drums", "loop": false}})", "drums"},
        {R"({"Tone": {"clip": "audio/tone.wav", "volume": "loud", "group": "sfx", "loop": false}})", "volume"},
        {R"([1, 2])", "config.json"},
    };
    for (const auto& [text, named] : cases) {
        WriteAudio(text);
        // A container of its own for each case, so nothing resolved for one text can answer for
        // the next.
        engine::Container fresh;
        services::audio::InstallAudioService(fresh, engine, device);
        InstallConfigs(fresh, {files, device, pack, {}});
        try {
            fresh.Resolve<AudioClipContainer>();
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

TEST_F(ConfigsTest, AClipThatCannotBeDecodedIsNamedWhenTheClipsAreFirstAskedFor)
{
    files.WriteAtomic(pack / "audio" / "broken.wav", std::vector<std::uint8_t>(200, 0x42));
    WriteAudio(R"({"Tone": {"clip": "audio/tone.wav", "volume": 1, "group": "sfx", "loop": false},
                   "Broken": {"clip": "audio/broken.wav", "volume": 1, "group": "sfx", "loop": false}})");
    // The list is read at once; the decoding goes on beside the start, so its failure comes with the clips.
    auto& list = container.Resolve<AudioClipContainer>();
    // Asking twice shows that the failure is kept: the second call names the entry again instead
    // of returning a list or a different error.
    for (int ask = 0; ask < 2; ++ask) {
        try {
            list.Audios();
            ADD_FAILURE() << "a broken clip was decoded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("\"Broken\""), std::string::npos) << error.what();
        }
    }
}

TEST_F(ConfigsTest, DuplicateIdsAreCaughtAndCaseCounts)
{
    auto& mixer = container.Resolve<services::audio::SoundSystem>().MasterMixer();
    auto list = [&](std::vector<std::string> ids) {
        std::vector<AudioClipData> audios;
        for (auto& id : ids)
            audios.push_back({id});
        return AudioClipContainer(mixer, audios).NoDuplicates();
    };
    EXPECT_TRUE(list({}));
    EXPECT_TRUE(list({"Tone", "tone"}));
    // The repeated id is not next to its twin, so comparing neighbours in the given order would
    // miss it.
    EXPECT_FALSE(list({"Tone", "Theme", "Tone"}));
}

TEST_F(ConfigsTest, KeysComeFromTheSettingsAndPackagedContentFromThePack)
{
    // Two settings were passed to InstallConfigs in the fixture; a key missing from them does not
    // make resolving fail.
    auto keys = container.Resolve<AnalyticsConfig>().AndroidAnalyticsKeys();
    EXPECT_EQ(keys.corvelApiKey, "token");
    EXPECT_EQ(keys.attributionDevKey, "dev");
    EXPECT_EQ(keys.hostedAnalyticsApiKey, "");
    auto& assets = container.Resolve<DefaultAssetsConfig>();
    EXPECT_EQ(assets.defaultAssets, std::vector<std::string>{"cat_AnimalMiniGame"});
    EXPECT_EQ(assets.assetKey, 3);
}

} // namespace
