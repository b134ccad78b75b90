#include "platform/files/PosixFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace mibble::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialMark = ".partial-";

[[noreturn]] void Fail(std::string_view what, const fs::path& path, int error = errno)
{
    throw engine::FileError(fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(error)));
}

// Closes on every path out, so a failed step leaks no descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    int Get() const { return _fd; }
    // Closing can report a write that failed late, so a write checks it.
    int Close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

void SyncFolder(const fs::path& folder)
{
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0)
        Fail("sync folder", folder);
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool IsPartial(const fs::path& entry)
{
    auto name = entry.filename().string();
    return name.starts_with('.') && name.find(kPartialMark) != std::string::npos;
}

} // namespace

std::vector<std::uint8_t> PosixFileSystem::Read(const fs::path& path)
{
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("read", path);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        auto got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("read", path);
        if (got == 0)
            return bytes;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

void PosixFileSystem::WriteAtomic(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    auto folder = FolderOf(path);
    auto pattern = (folder / fmt::format(".{}{}XXXXXX", path.filename().string(), kPartialMark)).string();

    Step(WriteStep::CreateTemporary);
    // mkstemp makes the file 0600, whatever the umask.
    Descriptor fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0)
        Fail("write", path);
    fs::path temporary = pattern;
    try {
        Step(WriteStep::Write);
        std::size_t done = 0;
        while (done < bytes.size()) {
            auto wrote = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                Fail("write", path);
            done += static_cast<std::size_t>(wrote);
        }
        Step(WriteStep::Sync);
        if (::fsync(fd.Get()) != 0 || fd.Close() != 0)
            Fail("sync", path);
        Step(WriteStep::Rename);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new file is in place; syncing the folder makes the rename itself survive a power cut.
    Step(WriteStep::SyncFolder);
    SyncFolder(folder);
}

bool PosixFileSystem::Exists(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0)
        return true;
    // Only a missing entry is absent: a caller that took an I/O error for "absent" would start afresh and
    // overwrite what is there.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    Fail("look for", path);
}

void PosixFileSystem::Remove(const fs::path& path)
{
    if (::unlink(path.c_str()) != 0) {
        if (errno != ENOENT)
            Fail("remove", path);
        return;
    }
    // Unsynced, the removal could be undone by a power cut and the file come back.
    SyncFolder(FolderOf(path));
}

void PosixFileSystem::Rename(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw engine::FileError(fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), std::strerror(errno)));
    SyncFolder(FolderOf(to));
    if (FolderOf(from) != FolderOf(to))
        SyncFolder(FolderOf(from));
}

void PosixFileSystem::CreateDirectories(const fs::path& path)
{
    fs::path built;
    for (const auto& part : path) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0) {
            // A new folder's own entry must survive a power cut, or every file synced inside it is lost with it.
            SyncFolder(FolderOf(built));
            continue;
        }
        if (errno != EEXIST)
            Fail("create folder", built);
        struct stat info {};
        if (::stat(built.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            Fail("create folder", built, ENOTDIR);
    }
}

std::vector<fs::path> PosixFileSystem::List(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error == std::errc::no_such_file_or_directory)
        return {};
    if (error)
        Fail("list", folder, error.value());
    std::vector<fs::path> entries;
    for (fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            Fail("list", folder, error.value());
        if (!IsPartial(it->path()))
            entries.push_back(it->path());
    }
    if (error)
        Fail("list", folder, error.value());
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace mibble::platform
