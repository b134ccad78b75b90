// Binds the content order into the project container; the start-up sequence calls its Bootstrap.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::content {

void InstallContentOrder(engine::Container& container);

} // namespace mibble::content
