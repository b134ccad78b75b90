// One instance per data folder: a lock held on a file in it for the life of the app.
#pragma once
#include <filesystem>

namespace mibble::app {

class InstanceLock {
public:
    // Makes the folder (owner only) if needed. Throws std::runtime_error with a one-line message when the folder
    // cannot be written or another instance holds it.
    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int _fd = -1;
};

} // namespace mibble::app
