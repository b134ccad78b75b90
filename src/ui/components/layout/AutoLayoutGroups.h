// Rows and columns that size themselves along their axis to their visible children, so a bar of buttons stays
// as wide as its buttons.
#pragma once
#include "engine/ui/LayoutGroups.h"

namespace mibble::ui::components {

class AutoHorizontalLayoutGroup : public engine::HorizontalLayout, public engine::ILayoutSelf {
public:
    // Sum of the placed children's widths and the gaps between them, never below 0; anchors stay.
    void FitSelf(const engine::Rect& parent) override;
};

class AutoVerticalLayoutGroup : public engine::VerticalLayout, public engine::ILayoutSelf {
public:
    void FitSelf(const engine::Rect& parent) override;
};

} // namespace mibble::ui::components
