// Files: whole-file reads and writes that never leave a half-written file behind.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace mibble::engine {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every failure throws FileError naming the path and the reason. Files and folders made are the owner's only.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual std::vector<std::uint8_t> Read(const std::filesystem::path& path) = 0;
    // Writes to a temporary name, syncs and renames, so a failure at any step leaves the old file whole.
    // The folder must exist.
    virtual void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) = 0;
    // False only when nothing is there; a failure to look throws.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // Removing what is not there is no error. Like every change below, it survives a power cut once it returns.
    virtual void Remove(const std::filesystem::path& path) = 0;
    // Replaces `to` if it exists.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void CreateDirectories(const std::filesystem::path& path) = 0;
    // The entries of a folder, sorted, without unfinished writes; a missing folder has none.
    virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) = 0;

    std::string ReadText(const std::filesystem::path& path)
    {
        auto bytes = Read(path);
        return std::string(bytes.begin(), bytes.end());
    }
    void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        WriteAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
};

} // namespace mibble::engine
