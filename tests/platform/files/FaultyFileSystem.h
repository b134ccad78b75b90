// A real file system that fails one chosen call, or one chosen step inside a write, as a full disk or a
// power cut would.
#pragma once
#include "platform/files/PosixFileSystem.h"

namespace mibble::fixtures {

class FaultyFileSystem final : public engine::IFileSystem {
public:
    enum class Count { Calls, WriteSteps };

    // Fails the `failAt`th call or write step, counting from 1; 0 fails nothing.
    FaultyFileSystem(Count count, int failAt) : _count(count), _failAt(failAt) {}

    std::vector<std::uint8_t> Read(const std::filesystem::path& path) override
    {
        Call();
        return _inner.Read(path);
    }
    void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override
    {
        Call();
        _inner.WriteAtomic(path, bytes);
    }
    bool Exists(const std::filesystem::path& path) override
    {
        Call();
        return _inner.Exists(path);
    }
    void Remove(const std::filesystem::path& path) override
    {
        Call();
        _inner.Remove(path);
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        Call();
        _inner.Rename(from, to);
    }
    void CreateDirectories(const std::filesystem::path& path) override
    {
        Call();
        _inner.CreateDirectories(path);
    }
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override
    {
        Call();
        return _inner.List(folder);
    }

    void FailAt(int failAt)
    {
        _failAt = failAt;
        _seen = 0;
    }
    int Seen() const { return _seen; }

private:
    void Tick(Count what)
    {
        if (what == _count && ++_seen == _failAt)
            throw engine::FileError("injected fault");
    }
    void Call() { Tick(Count::Calls); }

    Count _count;
    int _failAt;
    int _seen = 0;
    platform::PosixFileSystem _inner{[this](platform::WriteStep) { Tick(Count::WriteSteps); }};
};

} // namespace mibble::fixtures
