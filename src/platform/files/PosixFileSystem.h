// Files on a POSIX file system, owner-only, with writes that are whole or not at all.
#pragma once
#include "engine/ports/Files.h"

#include <functional>

namespace mibble::platform {

// The steps of an atomic write, in order. A failure at any of them leaves the old file whole.
enum class WriteStep { CreateTemporary, Write, Sync, Rename, SyncFolder };

class PosixFileSystem final : public engine::IFileSystem {
public:
    // Called before each step; what it throws fails the write at that step (lets tests prove the guarantee).
    using StepHook = std::function<void(WriteStep)>;

    PosixFileSystem() = default;
    explicit PosixFileSystem(StepHook hook) : _hook(std::move(hook)) {}

    std::vector<std::uint8_t> Read(const std::filesystem::path& path) override;
    void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override;
    bool Exists(const std::filesystem::path& path) override;
    void Remove(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void CreateDirectories(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override;

private:
    void Step(WriteStep step) const
    {
        if (_hook)
            _hook(step);
    }
    StepHook _hook;
};

} // namespace mibble::platform
