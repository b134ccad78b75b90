// The app's data folder held in memory behind its file port, as two disks: what the running process sees, and what
// a power cut would leave. A change reaches the second only as the real port makes it durable (a synced file, a
// synced folder). Files outside the folder (the pack) are read from the real disk. It counts every operation on
// the folder and, on cue, fails one of them as the real port would.
#pragma once
#include "engine/ports/Files.h"
#include "platform/files/PosixFileSystem.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mibble::fixtures {


class ModelFiles final : public engine::IFileSystem {
public:
    struct Disk {
        std::map<std::filesystem::path, std::vector<std::uint8_t>> files;
        std::set<std::filesystem::path> folders;
        bool operator==(const Disk&) const = default;
    };
    // Called before each operation on the folder, which `operation` names ("WriteAtomic preferences.json").
    using Observer = std::function<void(const Disk& seen, const Disk& durable, const std::string& operation)>;

    // Starts from what `root` holds on the real disk. Fails the `failAt`th operation, counting from 1; 0 fails none.
    ModelFiles(std::filesystem::path root, int failAt, Observer observer = {});

    std::vector<std::uint8_t> Read(const std::filesystem::path& path) override;
    void WriteAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override;
    bool Exists(const std::filesystem::path& path) override;
    void Remove(const std::filesystem::path& path) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void CreateDirectories(const std::filesystem::path& path) override;
    std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override;

    // "Read preferences.json", one an operation, in order.
    const std::vector<std::string>& Record() const { return _record; }
    const Disk& Seen() const { return _seen; }
    const Disk& Durable() const { return _durable; }

private:
    bool Inside(const std::filesystem::path& path) const;
    // Counts one operation on the folder; false when it is a pack file. Throws where the cue says.
    bool Begin(const char* what, const std::filesystem::path& path);
    bool Folder(const std::filesystem::path& path) const { return path == _root || _seen.folders.contains(path); }
    void SyncFolder(const std::filesystem::path& folder);

    std::filesystem::path _root;
    int _failAt;
    Observer _observer;
    platform::PosixFileSystem _real;
    Disk _seen;
    Disk _durable;
    std::vector<std::string> _record;
};

// Replaces the real folder with the disk: only what can be reached from the root is there.
void PutOnDisk(const ModelFiles::Disk& disk, const std::filesystem::path& root);

// A port for the app that leaves the model with the test, to be looked at once the app is gone.
std::unique_ptr<engine::IFileSystem> PortOnto(std::shared_ptr<ModelFiles> model);

} // namespace mibble::fixtures
