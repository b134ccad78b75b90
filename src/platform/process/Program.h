// Runs another program directly, never through a shell, so no argument is ever parsed as a command.
#pragma once
#include <string>
#include <vector>

namespace mibble::platform {

// Looks `arguments[0]` up on PATH, waits for it and returns its exit status; its output is discarded.
// A program that cannot be started, or that dies of a signal, gives 127 or 128 plus the signal.
int RunProgram(const std::vector<std::string>& arguments);

// The null-terminated argument list a spawn call takes; it points into `arguments`, which must outlive it.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& arguments);

} // namespace mibble::platform
