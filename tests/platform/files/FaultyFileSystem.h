// A real file system that fails one chosen call, or one chosen step inside a write, as a full disk or a
// power cut would.
#pragma once
#include "platform/files/PosixFileSystem.h"
#include "support/ForwardingFiles.h"

namespace mibble::fixtures {

class FaultyFileSystem final : public ForwardingFiles {
public:
    enum class Count { Calls, WriteSteps };

    // Fails the `failAt`th call or write step, counting from 1; 0 fails nothing.
    FaultyFileSystem(Count count, int failAt) : _count(count), _failAt(failAt) {}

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
    engine::IFileSystem& Inner() override { return _inner; }
    void Before() override { Tick(Count::Calls); }

    Count _count;
    int _failAt;
    int _seen = 0;
    platform::PosixFileSystem _inner{[this](platform::WriteStep) { Tick(Count::WriteSteps); }};
};

} // namespace mibble::fixtures
