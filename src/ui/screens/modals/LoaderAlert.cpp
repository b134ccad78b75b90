/*
 * Turns the spinner a little each frame, once Construct has supplied it.
 */
#include "ui/screens/modals/LoaderAlert.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace mibble::ui {

void LoaderAlert::Update(double deltaSeconds)
{
    if (!_spinnerImage || !DataBindersEnabled())
        return;
    glm::vec3 turn = _spinnerImage->LocalRotation();
    // fmod keeps the sign: -350 and a further -36 make -386, stored as -26.
    turn.z = std::fmod(turn.z + speed * float(deltaSeconds), 360.0f);
    _spinnerImage->SetLocalRotation(turn);
    MarkChanged();
}

} // namespace mibble::ui
