// A busy indicator on the alerts queue: a ring of dots that turns while the alert is shown.
#pragma once
#include "navigation/queue/QueueScreen.h"

namespace mibble::ui {

class LoaderAlert : public navigation::QueueScreen {
public:
    // Degrees per second; the default makes one clockwise turn a second.
    float speed = -360;

    void Construct(engine::Node& spinnerImage) { _spinnerImage = &spinnerImage; }

protected:
    void Update(double deltaSeconds) override;

private:
    engine::Node* _spinnerImage = nullptr;
};

} // namespace mibble::ui
