// A data folder with the saving service over it, which a test can restart as the app would start again.
#pragma once
#include "../../platform/TempFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/files/PosixFileSystem.h"
#include "services/saving/SavingService.h"
#include "utils/events/ListenerList.h"

#include <memory>

namespace mibble::fixtures {

struct FakeLifecycle : services::saving::ILifecycleEvents {
    engine::Subscription OnFocusChanged(std::function<void(bool)> handler) override { return focus.Add(std::move(handler)); }
    engine::Subscription OnQuit(std::function<void()> handler) override { return quit.Add(std::move(handler)); }
    utils::ListenerList<bool> focus;
    utils::ListenerList<> quit;
};

struct SavedData {
    // The app loses focus, which writes every package, and then starts again over the same folder.
    void Restart()
    {
        lifecycle.focus.Raise(false);
        saving.reset();
        store = std::make_unique<engine::PreferenceStore>(files, folder / "preferences.json");
        saving = std::make_unique<services::saving::SavingService>(*store, lifecycle);
    }

    TempFolder folder;
    platform::PosixFileSystem files;
    FakeLifecycle lifecycle;
    std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::PreferenceStore>(files, folder / "preferences.json");
    std::unique_ptr<services::saving::SavingService> saving = std::make_unique<services::saving::SavingService>(*store, lifecycle);
};

} // namespace mibble::fixtures
