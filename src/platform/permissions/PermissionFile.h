// Permissions on a desktop, which has no dialog: the parent's choice on the app's own screen is the grant. The
// choices are kept in a small file that is also the app's settings page, where the parent can change them.
#pragma once
#include "engine/ports/Permissions.h"
#include "engine/storage/PreferenceStore.h"

#include <filesystem>
#include <functional>

namespace mibble::platform {

// `permissions.json` in the data folder: {"microphone": "allowed", "camera": "refused"}. An absent entry has not
// been asked for; a request grants it. A "refused" one was taken back by the parent: a request is then refused for
// good, so the app points to this file, where "allowed" or removing the line gives it back.
class PermissionFile final : public engine::IPermissions {
public:
    using OpenFile = std::function<void(const std::filesystem::path&)>;

    PermissionFile(engine::IFileSystem& files, std::filesystem::path dataDir, OpenFile openFile);

    bool IsGranted(engine::Permission permission) override;
    void Request(engine::Permission permission, const engine::PermissionAnswers& answers) override;
    // Shows the file in the desktop's editor for it.
    void OpenAppSettings() override;

    static constexpr const char* kAllowed = "allowed";
    static constexpr const char* kRefused = "refused";

private:
    std::string Choice(engine::Permission permission);

    std::filesystem::path _path;
    engine::IFileSystem& _files;
    OpenFile _openFile;
};

// Opens a file with the desktop's default program, without a shell.
void OpenWithDesktop(const std::filesystem::path& file);

} // namespace mibble::platform
