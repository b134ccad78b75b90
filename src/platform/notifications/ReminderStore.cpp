#include "platform/notifications/ReminderStore.h"

#include "engine/core/Log.h"
#include "engine/json/Record.h"

#include <charconv>

namespace mibble::platform {

MIBBLE_RECORD(ReminderNotice, title, body, icon)

namespace {
constexpr const char* kOpened = "opened";
}

ReminderStore::ReminderStore(engine::IFileSystem& files, std::filesystem::path dataDir)
    : _files(files)
    , _folder(std::move(dataDir) / "reminders")
{
}

std::filesystem::path ReminderStore::Notice(int id) const { return _folder / (std::to_string(id) + ".json"); }

void ReminderStore::Write(int id, const ReminderNotice& notice)
{
    _files.CreateDirectories(_folder);
    _files.WriteText(Notice(id), engine::json::ToJson(notice).dump());
}

std::optional<ReminderNotice> ReminderStore::Read(int id)
{
    if (!_files.Exists(Notice(id)))
        return std::nullopt;
    try {
        return engine::json::FromText<ReminderNotice>(_files.ReadText(Notice(id)));
    } catch (const engine::json::JsonError& error) {
        throw engine::FileError(Notice(id).string() + ": " + error.what());
    }
}

void ReminderStore::RemoveAll()
{
    for (const auto& entry : _files.List(_folder))
        if (entry.filename() != kOpened)
            _files.Remove(entry);
}

void ReminderStore::MarkOpened(int id)
{
    _files.CreateDirectories(_folder);
    _files.WriteText(_folder / kOpened, std::to_string(id));
}

std::optional<int> ReminderStore::TakeOpened()
{
    auto marker = _folder / kOpened;
    if (!_files.Exists(marker))
        return std::nullopt;
    auto text = _files.ReadText(marker);
    _files.Remove(marker);
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("the opened-reminder mark holds no id: {}", marker.string());
        return std::nullopt;
    }
    return id;
}

} // namespace mibble::platform
