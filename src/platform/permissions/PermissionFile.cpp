#include "platform/permissions/PermissionFile.h"

#include "engine/core/Log.h"
#include "platform/process/Program.h"

namespace mibble::platform {

PermissionFile::PermissionFile(engine::IFileSystem& files, std::filesystem::path dataDir, OpenFile openFile)
    : _path(std::move(dataDir) / "permissions.json")
    , _files(files)
    , _openFile(std::move(openFile))
{
}

// Read afresh each time, so a change the parent made while the app runs counts at once.
std::string PermissionFile::Choice(engine::Permission permission)
{
    engine::PreferenceStore file(_files, _path);
    return file.GetString(std::string(engine::PermissionName(permission)));
}

bool PermissionFile::IsGranted(engine::Permission permission) { return Choice(permission) == kAllowed; }

void PermissionFile::Request(engine::Permission permission, const engine::PermissionAnswers& answers)
{
    engine::PreferenceStore file(_files, _path);
    auto name = std::string(engine::PermissionName(permission));
    auto choice = file.GetString(name);
    if (choice == kRefused) {
        answers.deniedForGood(permission);
        return;
    }
    if (choice != kAllowed) {
        file.SetString(name, kAllowed);
        file.Save();
    }
    answers.granted(permission);
}

void PermissionFile::OpenAppSettings()
{
    if (!_files.Exists(_path))
        _files.WriteText(_path, "{}\n");
    engine::Log::Warning("the app's permissions are set in {}", _path.string());
    _openFile(_path);
}

void OpenWithDesktop(const std::filesystem::path& file)
{
    if (RunProgram({ "xdg-open", file.string() }) != 0)
        engine::Log::Warning("no program opened {}", file.string());
}

} // namespace mibble::platform
