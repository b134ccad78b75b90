/*
 * Takes an exclusive lock on a file in the data folder and holds it through an open descriptor.
 * The constructor either ends with the lock held or throws, and closing the descriptor lets the
 * lock go.
 */
#include "app/options/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mibble::app {

InstanceLock::InstanceLock(const std::filesystem::path& dataDir)
{
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error)
        throw std::runtime_error("cannot make the data folder " + dataDir.string() + ": " + error.message());
    ::chmod(dataDir.c_str(), 0700);
    if (::access(dataDir.c_str(), W_OK) != 0)
        throw std::runtime_error("the data folder " + dataDir.string() + " is not writable");
    auto path = dataDir / ".lock";
    // O_CLOEXEC keeps a program started by this one from inheriting the descriptor and the lock
    // with it.
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_fd < 0)
        throw std::runtime_error("cannot write in the data folder " + dataDir.string() + ": " + std::strerror(errno));
    // The lock, not the file, marks the folder as in use, so a .lock left by an earlier run blocks
    // nothing. No destructor runs when a constructor throws, hence the close here.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_fd);
        _fd = -1;
        throw std::runtime_error("another Mibble is already using " + dataDir.string());
    }
}

InstanceLock::~InstanceLock()
{
    if (_fd >= 0)
        ::close(_fd);
}

} // namespace mibble::app
