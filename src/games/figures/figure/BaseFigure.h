// A shape with a face, drawn in the world: the face sits where the shape is widest and can laugh for a moment.
#pragma once
#include "engine/core/Weak.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace mibble::games::figures {

class BaseFigure : public engine::Component {
public:
    struct Parts {
        engine::SpriteRenderer& figure;
        engine::SpriteRenderer& face;
        engine::SpriteRef defaultFace;
        engine::SpriteRef alternativeFace;
    };
    explicit BaseFigure(Parts parts);

    void ShowDefaultFace();
    void ShowAlternativeFace();
    bool ShowsAlternativeFace() const;
    // Every drawable of the view above or below the rest of the scene.
    void SetSortingOrder(int order);

    engine::SpriteRef Shape() const;
    const engine::SpriteRef& DefaultFace() const { return _defaultFace; }
    const engine::SpriteRef& AlternativeFace() const { return _alternativeFace; }

private:
    engine::Weak<engine::SpriteRenderer> _figure;
    engine::Weak<engine::SpriteRenderer> _face;
    engine::SpriteRef _defaultFace;
    engine::SpriteRef _alternativeFace;
};

} // namespace mibble::games::figures
