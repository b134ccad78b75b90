// A button that flips between two states, each with its own content.
#pragma once
#include "utils/events/Event.h"

#include "engine/scene/Component.h"

namespace mibble::engine {
class Button;
class Node;
} // namespace mibble::engine

namespace mibble::ui::components {

class ToggleButton : public engine::Component {
public:
    ToggleButton(engine::Button& button, engine::Node& activeContent, engine::Node& inactiveContent, bool status = false);

    void SetState(bool status);
    bool Status() const { return _status; }
    // The new state, raised before the contents switch.
    utils::InvokableEvent<bool>& OnStateChange() { return _onStateChange; }

protected:
    void Start() override;

private:
    engine::Weak<engine::Button> _button;
    engine::Weak<engine::Node> _activeContent, _inactiveContent;
    bool _status;
    utils::InvokableEvent<bool> _onStateChange;
    engine::Subscription _click;
};

} // namespace mibble::ui::components
