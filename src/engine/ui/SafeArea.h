// Keeps its rectangle clear of the parts of the screen that corners and notches hide.
#pragma once
#include "engine/ui/Layout.h"

namespace mibble::engine {

class SafeArea : public Component, public ILayoutSelf {
public:
    void FitSelf(const Rect& parent) override;
};

} // namespace mibble::engine
