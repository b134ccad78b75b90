// The log written to stderr, as the app and its tools print it.
#pragma once
#include "engine/core/Log.h"

namespace mibble::engine {

// Writes lines at `least` and above; an error line starts "error: " so that a reader can pick it out.
Log::Sink StderrLog(LogLevel least);

} // namespace mibble::engine
