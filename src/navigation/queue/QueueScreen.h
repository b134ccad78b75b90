// A screen of a queue navigator: a modal alert, shown only while it is the head of its queue.
#pragma once
#include "navigation/base/BaseScreen.h"

#include "engine/di/Container.h"

#include <memory>

namespace mibble::navigation {

class QueueNavigator;

class QueueScreen : public BaseScreen {
public:
    QueueNavigator* Navigator() const { return _navigator; }
    void SetNavigator(QueueNavigator* navigator) { _navigator = navigator; }

private:
    friend class QueueNavigator;
    // Holds the container the navigator made for this showing; nobody else reaches it.
    std::unique_ptr<engine::Container> _showing;
    QueueNavigator* _navigator = nullptr;
};

} // namespace mibble::navigation
