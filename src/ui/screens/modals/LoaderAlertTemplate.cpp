/*
 * Builds the loader alert from plain parts: a veil, a plate with its shadow, and a ring node
 * holding the dots. Only the ring is handed to LoaderAlert, which turns that one node and carries
 * the dots round with it. LoaderAlertTemplate wraps the builder as a poolable screen template.
 */
#include "ui/screens/modals/LoaderAlertTemplate.h"

#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/screens/modals/LoaderAlert.h"
#include "ui/theme/Plates.h"
#include "ui/theme/Theme.h"

#include "engine/assets/Pictures.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace mibble::ui {

namespace {

constexpr glm::vec2 kPlateSize{180, 180};
constexpr int kDots = 8;
// Neighbouring dot centres lie about 34 units apart, so dots of 26 leave a gap. The ring reaches
// 44 + 13 = 57 units from the centre, well inside the plate's 90.
constexpr float kRingRadius = 44;
constexpr float kDotSize = 26;

LoaderAlert& BuildLoaderAlert(engine::Node& parent, engine::Container& container)
{
    auto& kit = container.Resolve<ScreenKit>({}, "LoaderAlert");
    auto& root = AddFill(parent, "LoaderAlert").GetNode();
    auto& alert = root.Add<LoaderAlert>();
    AddFill(root, "Veil").GetNode().Add<engine::Picture>().SetColor(theme::colors::Veil);
    auto& shadow = AddRect(root, "Shadow", {0.5f, 0.5f}, theme::shadows::CardOffset, kPlateSize).GetNode();
    theme::AddPlate(shadow, kit.pictures, theme::shadows::Card, theme::radii::Plate);
    auto& plate = AddRect(root, "Plate", {0.5f, 0.5f}, {0, 0}, kPlateSize).GetNode();
    theme::AddPlate(plate, kit.pictures, theme::colors::Cream, theme::radii::Plate);

    // The dots fade around the ring, so its turning reads as a chase.
    auto& ring = AddRect(plate, "Spinner", {0.5f, 0.5f}, {0, 0}, {0, 0}).GetNode();
    auto dot = kit.pictures.Load("art/ui/loading-dot");
    for (int i = 0; i < kDots; ++i) {
        // Dot 0 sits at (0, 44) and dot 2, a quarter turn on, at (44, 0). A change to kDots keeps
        // the spacing even.
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / kDots;
        auto& rect = AddRect(ring, "Dot", {0.5f, 0.5f}, {std::sin(angle) * kRingRadius, std::cos(angle) * kRingRadius},
                             {kDotSize, kDotSize});
        auto& picture = rect.GetNode().Add<engine::Picture>();
        picture.SetSprite(dot);
        // Alpha falls from 1.0 at dot 0 to 0.3 at dot 7; more than ten dots would bring it to zero
        // or below.
        picture.SetColor(theme::colors::Plum.WithAlpha(1.0f - 0.1f * float(i)));
        picture.SetRaycastTarget(engine::RaycastTarget::No);
    }
    // Until this call the alert has no spinner and its Update does nothing.
    alert.Construct(ring);
    return alert;
}

} // namespace

navigation::ScreenTemplate LoaderAlertTemplate()
{
    return navigation::MakeScreenTemplate<LoaderAlert>("LoaderAlert", navigation::Poolable::Yes, BuildLoaderAlert);
}

} // namespace mibble::ui
