// Binds the project's screen catalogue with the screens of this folder in it; other folders register theirs.
#pragma once

namespace mibble::engine {
class Container;
}

namespace mibble::ui {

class ScreenCatalogue;

ScreenCatalogue& InstallScreenCatalogue(engine::Container& container);

} // namespace mibble::ui
