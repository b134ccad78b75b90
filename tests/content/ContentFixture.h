// An app's content side composed as the project composes it, over a temporary pack and data folder, real files
// and real HTTP, with remote configuration the test writes.
#pragma once
#include "content/provider/AssetProvider.h"
#include "content/provider/AssetProviderInstaller.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Scheduler.h"
#include "platform/TempFolder.h"
#include "platform/audio/NullAudio.h"
#include "platform/display/SdlImageCodec.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/http/CurlHttp.h"
#include "services/ServiceFakes.h"
#include "services/configs/DefaultAssetsConfig.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace mibble::fixtures {

// Small valid files of each kind, distinguishable by their size or length.
std::string PngFile(int width, int height);
std::string SoundFile(int frames);
std::string Mp4File();

struct Device {
    TempFolder pack;
    TempFolder data;
    platform::PosixFileSystem files;
    platform::SdlImageCodec codec;
    platform::NullAudio audio;
    platform::CurlHttp curl;
    engine::HttpClient http{curl};
    engine::Scheduler scheduler;
    FakeRemoteConfig config;
    services::configs::DefaultAssetsConfig defaults;

    // Writes `bytes` at `relative` under the pack, making its folders.
    void Pack(const std::string& relative, const std::string& bytes);

    template <typename F> bool StepUntil(F done, double seconds = 10)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scheduler.Step(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    template <typename T> T Await(engine::Task<T> task)
    {
        EXPECT_TRUE(StepUntil([&] { return task.Done(); })) << "the task did not end";
        return task.Result();
    }
};

// One run of the app: the container, its preference store, and the provider once ready. Destroying it saves
// the store, as the saving service does when the app goes.
struct App {
    explicit App(Device& device);
    ~App();

    Device& device;
    engine::PreferenceStore preferences;
    engine::Container container;
    content::IAssetProvider* provider = nullptr;
};

} // namespace mibble::fixtures
