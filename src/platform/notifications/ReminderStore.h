// The reminders' own texts, kept in the data folder under their id: the timer that shows one carries only the id,
// so remote text never reaches a unit file or a command line.
#pragma once
#include "engine/ports/Files.h"

#include <filesystem>
#include <optional>
#include <string>

namespace mibble::platform {

struct ReminderNotice {
    std::string title;
    std::string body;
    std::string icon;
};

class ReminderStore {
public:
    ReminderStore(engine::IFileSystem& files, std::filesystem::path dataDir);

    void Write(int id, const ReminderNotice& notice);
    // Nothing for an id that was cancelled or never written; a damaged file throws FileError.
    std::optional<ReminderNotice> Read(int id);
    void RemoveAll();

    // Set by the reminder that the user pressed, and taken by the app it opens.
    void MarkOpened(int id);
    std::optional<int> TakeOpened();

private:
    std::filesystem::path Notice(int id) const;
    engine::IFileSystem& _files;
    std::filesystem::path _folder;
};

} // namespace mibble::platform
