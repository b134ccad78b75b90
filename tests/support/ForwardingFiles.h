// A file port that hands every call to another, with a look at each call on its way.
#pragma once
#include "engine/ports/Files.h"

namespace mibble::fixtures {

class ForwardingFiles : public engine::IFileSystem {
public:
    std::vector<std::uint8_t> Read(const std::filesystem::path& path) override { return Before(), Inner().Read(path); }
    void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override
    {
        Before(), Inner().WriteAtomic(path, bytes);
    }
    bool Exists(const std::filesystem::path& path) override { return Before(), Inner().Exists(path); }
    void Remove(const std::filesystem::path& path) override { Before(), Inner().Remove(path); }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { Before(), Inner().Rename(from, to); }
    void CreateDirectories(const std::filesystem::path& path) override { Before(), Inner().CreateDirectories(path); }
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override { return Before(), Inner().List(folder); }

protected:
    virtual engine::IFileSystem& Inner() = 0;
    // Called before each call is handed on; what it throws fails that call.
    virtual void Before() {}
};

} // namespace mibble::fixtures
