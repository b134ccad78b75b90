/*
 * Registers a factory for each configuration record, with one shared copy of the sources behind
 * those that read the pack or the settings. A malformed list or missing file therefore throws from
 * the first resolve of its record, not from InstallConfigs. The sound system must be resolvable by
 * the time either audio record is asked for.
 */
#include "services/configs/ConfigsInstaller.h"

#include "engine/di/Container.h"
#include "services/audio/SoundSystem.h"
#include "services/configs/AdsConfig.h"
#include "services/configs/AnalyticsConfig.h"
#include "services/configs/AudioClipContainer.h"
#include "services/configs/AudioConfig.h"
#include "services/configs/DefaultAssetsConfig.h"
#include "services/configs/SettingValue.h"

namespace mibble::services::configs {

void InstallConfigs(engine::Container& container, ConfigSources sources)
{
    // The factories outlive this call, so they share ownership of the sources. The file system and
    // audio device inside are plain references and must outlive the factories.
    auto shared = std::make_shared<ConfigSources>(std::move(sources));
    container.BindSingle<AdsConfig>([shared](engine::Container&) { return new AdsConfig(SettingValue(shared->settings, "adsSdkKey"), {}, {}); });
    container.BindSingle<AnalyticsConfig>([shared](engine::Container&) {
        auto keys = AnalyticsKeys::FromSettings(shared->settings);
        return new AnalyticsConfig(keys, keys);
    });
    container.BindSingle<AudioConfig>([](engine::Container& c) {
        return new AudioConfig(c.Resolve<audio::SoundSystem>({}, "AudioConfig").MasterMixer(), {});
    });
    container.BindSingle<AudioClipContainer>([shared](engine::Container& c) {
        auto& mixer = c.Resolve<audio::SoundSystem>({}, "AudioClipContainer").MasterMixer();
        return new AudioClipContainer(AudioClipContainer::Load(mixer, shared->files, shared->audio, shared->pack));
    });
    container.BindSingle<DefaultAssetsConfig>(
        [shared](engine::Container&) { return new DefaultAssetsConfig(DefaultAssetsConfig::Load(shared->files, shared->pack)); });
}

} // namespace mibble::services::configs
