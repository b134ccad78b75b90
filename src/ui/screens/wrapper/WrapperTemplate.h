// The template of a wrapper screen: a node that fills the navigator's area and carries only the wrapper, which
// finds the catalogue in the container it is made in.
#pragma once
#include "ui/screens/wrapper/ScreenCatalogue.h"

#include "navigation/base/ScreenTemplate.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "utils/types/TypeName.h"

namespace mibble::ui {

// TWrapper is made from (ScreenCatalogue&, Container&).
template <typename TWrapper> navigation::ScreenTemplate WrapperTemplate(navigation::Poolable poolable = navigation::Poolable::No)
{
    const std::string name = utils::ShortTypeName(typeid(TWrapper));
    return navigation::MakeScreenTemplate<TWrapper>(name, poolable, [name](engine::Node& parent, engine::Container& container) -> TWrapper& {
        auto& rect = parent.AddChild(name).template Add<engine::RectTransform>();
        rect.Stretch();
        return rect.GetNode().template Add<TWrapper>(container.Resolve<ScreenCatalogue>({}, name), container);
    });
}

} // namespace mibble::ui
