/*
 * Wires the button on its own node to the handed-in switch; with no button there, the next enable
 * looks again.
 */
#include "ui/transition/LoadFigureScene.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace mibble::ui::transition {

void LoadFigureScene::OnEnable()
{
    if (_click.Active())
        return;
    if (auto* button = GetNode().Get<engine::Button>())
        _click = button->OnClick([this] { _switchToFigureGame(); });
}

} // namespace mibble::ui::transition
