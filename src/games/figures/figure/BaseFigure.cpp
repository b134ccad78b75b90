/*
 * Swaps a shape's face between two sprites kept from construction. Both renderers are held weakly,
 * so once one is gone the calls on it do nothing, or answer false or null.
 */
#include "games/figures/figure/BaseFigure.h"

namespace mibble::games::figures {

BaseFigure::BaseFigure(Parts parts)
    : _figure(parts.figure)
    , _face(parts.face)
    , _defaultFace(std::move(parts.defaultFace))
    , _alternativeFace(std::move(parts.alternativeFace))
{
}

void BaseFigure::ShowDefaultFace()
{
    if (_face)
        _face->SetSprite(_defaultFace);
}

void BaseFigure::ShowAlternativeFace()
{
    if (_face)
        _face->SetSprite(_alternativeFace);
}

bool BaseFigure::ShowsAlternativeFace() const { return _face && _face->GetSprite() == _alternativeFace; }

// Keeps the face one step above its shape: order 10 puts the shape at 10 and the face at 11, so
// overlapping figures need orders at least two apart.
void BaseFigure::SetSortingOrder(int order)
{
    if (_figure)
        _figure->SetSortingOrder(order);
    if (_face)
        _face->SetSortingOrder(order + 1);
}

engine::SpriteRef BaseFigure::Shape() const { return _figure ? _figure->GetSprite() : nullptr; }

} // namespace mibble::games::figures
