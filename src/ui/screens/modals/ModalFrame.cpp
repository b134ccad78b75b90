/*
 * Lays out the common parts of a modal in their hidden state, with a clear veil and the popup at
 * its off height with zero alpha, so that DefaultModal's entrance can bring them in. It creates no
 * modal itself: the caller gets the root, the content node and the parts to pass to
 * DefaultModal::Construct.
 */
#include "ui/screens/modals/ModalFrame.h"

#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/modals/BlurredBackground.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

namespace mibble::ui {

ModalFrame AddModalFrame(engine::Node& parent, const std::string& name, const ScreenKit& kit, engine::TweenRunner& tweens,
                         glm::vec2 popupSize, LowerModal lowerModal)
{
    auto& root = AddFill(parent, name).GetNode();
    auto& veilNode = AddFill(root, "Veil").GetNode();
    // The veil takes the presses meant for what lies behind.
    auto& veil = veilNode.Add<engine::Picture>();
    veil.SetColor(theme::colors::Veil);
    // The veil's colour must be set before this, as BlurredBackground takes the current colour for
    // its shown look and then clears it.
    auto& background = veilNode.Add<BlurredBackground>(tweens, veil, InitiallyShown::No);

    auto& popup = AddRect(root, "Popup", {0.5f, 0.5f}, {0, DefaultModal::VERTICAL_DISPLACE}, popupSize);
    auto& group = popup.GetNode().Add<engine::CanvasGroup>();
    group.SetAlpha(DefaultModal::CANVAS_GROUP_ALPHA_INACTIVE);
    auto& shadow = AddRect(popup.GetNode(), "Shadow", {0.5f, 0.5f}, theme::shadows::CardOffset, popupSize);
    theme::AddPlate(shadow.GetNode(), kit.pictures, theme::shadows::Card, theme::radii::Plate).SetRaycastTarget(engine::RaycastTarget::No);
    auto& plate = AddFill(popup.GetNode(), "Plate").GetNode();
    theme::AddPlate(plate, kit.pictures, theme::colors::Cream, theme::radii::Plate);
    // The list of close buttons is empty here; the caller adds its own before handing the parts to
    // Construct.
    return {root, plate, DefaultModal::Parts{popup, group, &background, lowerModal, {}}};
}

} // namespace mibble::ui
