/*
 * Keeps files and folders as path-keyed entries in two disks, _seen and _durable. An operation
 * normalizes its path and passes through Begin, which sends paths outside the root to the real
 * file system and may throw the planned fault. Changes are then made in _seen, and SyncFolder
 * carries them to _durable one folder at a time. PortOnto lends the model out as a port, and
 * PutOnDisk writes either disk back to a real folder.
 */
#include "ModelFiles.h"

#include "support/ForwardingFiles.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <iterator>

namespace mibble::fixtures {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const fs::path& path, std::string_view reason)
{
    throw engine::FileError(fmt::format("cannot {} {}: {}", what, path.string(), reason));
}

// Map keys and the root are compared as spelled, so "a/./b" and "a/b" must become one path first.
// This does not make a relative path absolute; only the constructor does that, for the root.
fs::path Normal(const fs::path& path) { return path.lexically_normal(); }

} // namespace

ModelFiles::ModelFiles(fs::path root, int failAt, Observer observer)
    : _root(Normal(fs::absolute(root))), _failAt(failAt), _observer(std::move(observer))
{
    // A root that does not exist yet gives two empty disks. What is found counts as already
    // durable.
    if (fs::exists(_root))
        for (const auto& entry : fs::recursive_directory_iterator(_root)) {
            if (entry.is_directory()) {
                _seen.folders.insert(entry.path());
            } else if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                _seen.files[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
            }
        }
    _durable = _seen;
}

bool ModelFiles::Inside(const fs::path& path) const
{
    // Compares whole path components, so with root /tmp/data the path /tmp/data-old is outside,
    // though its text begins the same. The root itself is inside.
    auto [end, _] = std::mismatch(_root.begin(), _root.end(), path.begin(), path.end());
    return end == _root.end();
}

bool ModelFiles::Begin(const char* what, const fs::path& path)
{
    if (!Inside(path))
        return false;
    auto operation = fmt::format("{} {}", what, path.lexically_relative(_root).string());
    // The observer runs before the operation is recorded or failed, so it gets both disks as they
    // stood beforehand.
    if (_observer)
        _observer(_seen, _durable, operation);
    _record.push_back(operation);
    // The operation is already in the record, so its size is the number counted from 1, and a
    // _failAt of 0 never matches. Throwing here, before the caller touches _seen, means an
    // injected fault changes neither disk.
    if (int(_record.size()) == _failAt)
        Fail(what, path, "injected fault");
    return true;
}

// What the real port's folder sync makes durable: the folder's own entries as the process sees them. The files in
// it were synced before their rename, so their contents come with them.
void ModelFiles::SyncFolder(const fs::path& folder)
{
    // Only direct children count: syncing a folder records a subfolder's entry, but not what that
    // subfolder holds.
    auto child = [&](const fs::path& p) { return p.parent_path() == folder; };
    std::erase_if(_durable.files, [&](const auto& file) { return child(file.first) && !_seen.files.contains(file.first); });
    std::erase_if(_durable.folders, [&](const fs::path& p) { return child(p) && !_seen.folders.contains(p); });
    for (const auto& [path, bytes] : _seen.files)
        if (child(path))
            _durable.files[path] = bytes;
    for (const auto& path : _seen.folders)
        if (child(path))
            _durable.folders.insert(path);
}

std::vector<std::uint8_t> ModelFiles::Read(const fs::path& raw)
{
    auto path = Normal(raw);
    if (!Begin("Read", path))
        return _real.Read(raw);
    auto it = _seen.files.find(path);
    if (it == _seen.files.end())
        Fail("read", path, Folder(path) ? "Is a directory" : "No such file or directory");
    return it->second;
}

void ModelFiles::WriteAtomic(const fs::path& raw, const std::vector<std::uint8_t>& bytes)
{
    auto path = Normal(raw);
    if (!Begin("WriteAtomic", path)) {
        _real.WriteAtomic(raw, bytes);
        return;
    }
    if (!Folder(path.parent_path()))
        Fail("write", path, "No such file or directory");
    if (Folder(path))
        Fail("replace", path, "Is a directory");
    _seen.files[path] = bytes;
    // No operation comes between the change and its sync, so an observer never sees the new bytes
    // in _seen alone.
    SyncFolder(path.parent_path());
}

bool ModelFiles::Exists(const fs::path& raw)
{
    auto path = Normal(raw);
    if (!Begin("Exists", path))
        return _real.Exists(raw);
    return Folder(path) || _seen.files.contains(path);
}

void ModelFiles::Remove(const fs::path& raw)
{
    auto path = Normal(raw);
    if (!Begin("Remove", path)) {
        _real.Remove(raw);
        return;
    }
    if (Folder(path))
        Fail("remove", path, "Is a directory");
    // Erasing by key does nothing when the file is absent, so removing a missing file succeeds.
    _seen.files.erase(path);
    SyncFolder(path.parent_path());
}

void ModelFiles::Rename(const fs::path& rawFrom, const fs::path& rawTo)
{
    auto from = Normal(rawFrom);
    auto to = Normal(rawTo);
    if (!Begin("Rename", from)) {
        _real.Rename(rawFrom, rawTo);
        return;
    }
    auto it = _seen.files.find(from);
    if (it == _seen.files.end() || !Folder(to.parent_path()))
        Fail("rename", from, "No such file or directory");
    // The bytes are taken out and the old entry erased before the new one is set, so renaming a
    // file onto itself keeps it. An existing target is overwritten.
    auto bytes = std::move(it->second);
    _seen.files.erase(it);
    _seen.files[to] = std::move(bytes);
    SyncFolder(to.parent_path());
    // Without this second sync, a move between folders would leave the old name in _durable beside
    // the new one.
    SyncFolder(from.parent_path());
}

void ModelFiles::CreateDirectories(const fs::path& raw)
{
    auto path = Normal(raw);
    if (!Begin("CreateDirectories", path)) {
        _real.CreateDirectories(raw);
        return;
    }
    // Climbs from the deepest folder to just below the root; folders already present are simply
    // inserted again.
    for (auto folder = path; folder != _root && Inside(folder); folder = folder.parent_path()) {
        if (_seen.files.contains(folder))
            Fail("create folder", folder, "Not a directory");
        _seen.folders.insert(folder);
    }
    // A folder's entry belongs to its parent, so the parents are synced: for a/b under the root,
    // first a, which records b, then the root, which records a.
    for (auto folder = path; folder != _root && Inside(folder); folder = folder.parent_path())
        SyncFolder(folder.parent_path());
}

std::vector<fs::path> ModelFiles::List(const fs::path& raw)
{
    auto folder = Normal(raw);
    if (!Begin("List", folder))
        return _real.List(raw);
    std::vector<fs::path> entries;
    for (const auto& [path, _] : _seen.files)
        if (path.parent_path() == folder)
            entries.push_back(path);
    for (const auto& path : _seen.folders)
        if (path.parent_path() == folder)
            entries.push_back(path);
    // Files and folders were gathered separately, so sorting merges them into one order by path. A
    // folder the model does not know gives an empty list.
    std::sort(entries.begin(), entries.end());
    return entries;
}

namespace {

// The app owns and destroys only this wrapper; the shared pointer keeps the model alive for
// whoever else holds it.
class SharedPort final : public ForwardingFiles {
public:
    explicit SharedPort(std::shared_ptr<ModelFiles> model) : _model(std::move(model)) {}

private:
    engine::IFileSystem& Inner() override { return *_model; }
    std::shared_ptr<ModelFiles> _model;
};

} // namespace

std::unique_ptr<engine::IFileSystem> PortOnto(std::shared_ptr<ModelFiles> model) { return std::make_unique<SharedPort>(std::move(model)); }

void PutOnDisk(const ModelFiles::Disk& disk, const fs::path& root)
{
    fs::remove_all(root);
    fs::create_directories(root);
    // A folder whose own entry never reached the disk takes everything in it along.
    auto reachable = [&](const fs::path& path) {
        // Checks each ancestor below the root: if a/b and a/b/f are on the disk but a is not,
        // neither is written. The root must be spelled as it is in the disk's paths.
        for (auto folder = path.parent_path(); folder != root; folder = folder.parent_path())
            if (!disk.folders.contains(folder))
                return false;
        return true;
    };
    for (const auto& folder : disk.folders)
        if (reachable(folder))
            fs::create_directories(folder);
    // Files come after the folders because opening a stream does not create its parent folder.
    for (const auto& [path, bytes] : disk.files)
        if (reachable(path))
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace mibble::fixtures
