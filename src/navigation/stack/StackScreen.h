// A screen of a stack navigator, with a child container of its own for what was bound for it.
#pragma once
#include "navigation/base/BaseScreen.h"

#include "engine/di/Container.h"

#include <memory>

namespace mibble::navigation {

class StackNavigator;

class StackScreen : public BaseScreen {
public:
    // The container of this showing; children of screens pushed above it are made from it.
    engine::Container* Context() const { return _context.get(); }
    void SetContext(std::unique_ptr<engine::Container> context) { _context = std::move(context); }
    StackNavigator* Navigator() const { return _navigator; }
    void SetNavigator(StackNavigator* navigator) { _navigator = navigator; }

private:
    std::unique_ptr<engine::Container> _context;
    StackNavigator* _navigator = nullptr;
};

} // namespace mibble::navigation
