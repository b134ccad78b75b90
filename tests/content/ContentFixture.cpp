/*
 * Makes small media files in memory and brings an app up and down over a Device. Constructing an
 * App binds the configuration, installs the provider and steps the scheduler until it is ready.
 * Destroying it saves the preferences, so a later App over the same Device starts from what this
 * one left, as after a restart.
 */
#include "ContentFixture.h"

#include <cstring>

namespace mibble::fixtures {

std::string PngFile(int width, int height)
{
    platform::SdlImageCodec codec;
    engine::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4), 200)};
    auto bytes = codec.EncodePng(image);
    return std::string(bytes.begin(), bytes.end());
}

std::string SoundFile(int frames)
{
    // 16-bit mono PCM WAV.
    auto put32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff); };
    auto put16 = [](std::string& s, std::uint16_t v) { s += char(v & 0xff); s += char(v >> 8); };
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus 2 a frame,
    // so 400 frames give 836.
    put32(wav, 36 + std::uint32_t(frames) * 2);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);
    put16(wav, 1);
    put32(wav, 8000);
    put32(wav, 16000);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, std::uint32_t(frames) * 2);
    // A ramp from 0 to 19000 that repeats every 20 frames and stays within signed 16 bits.
    for (int i = 0; i < frames; ++i)
        put16(wav, std::uint16_t((i % 20) * 1000));
    return wav;
}

// The explicit length of 24 keeps the zero bytes. The literal is split after \x18 because the f
// that follows would be read as another hex digit.
std::string Mp4File() { return std::string("\0\0\0\x18" "ftypisom\0\0\x02\0isomiso2", 24) + std::string(64, '\x01'); }

void Device::Pack(const std::string& relative, const std::string& bytes)
{
    auto path = pack.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    files.WriteAtomic(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

App::App(Device& device)
    : device(device), preferences(device.files, device.data.Path() / "preferences.json")
{
    container.BindInstance<services::remote_config::IRemoteConfigService>(device.config);
    container.BindInstance<services::configs::DefaultAssetsConfig>(device.defaults);
    content::LoaderDevices devices{device.http, device.files, preferences, device.codec, device.audio, nullptr, device.data.Path()};
    content::InstallAssetProvider(container, {devices, device.pack.Path()});
    container.Initialize();
    auto& made = container.Resolve<content::AssetProvider>();
    device.Await(made.Ready());
    provider = &made;
}

App::~App()
{
    // Disposing comes first, so the save takes in whatever the services still write as they go.
    container.Dispose();
    preferences.Save();
}

} // namespace mibble::fixtures
