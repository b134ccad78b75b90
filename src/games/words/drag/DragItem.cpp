/*
 * Moves the dragged picture and brings it home. A press marks it as held, drags pull it towards
 * the finger, and either DropItem's check in Update or a release starts the one glide into place.
 * The arrival event is raised only after a release, even when the glide began earlier. From the
 * start of the glide _isInPosition stays set, so the picture cannot be picked up again.
 */
#include "games/words/drag/DragItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace mibble::games::words {

namespace {

// The component's node must have a RectTransform; the result is dereferenced without a check.
engine::RectTransform& Rect(const engine::Component& component) { return *component.GetNode().Get<engine::RectTransform>(); }

} // namespace

DragItem::DragItem(engine::TweenRunner& tweens)
    : _tweens(tweens)
{
}

void DragItem::OnPointerDown(const engine::PointerData&)
{
    if (!_isInPosition)
        _held = true;
}

void DragItem::OnDrag(const engine::PointerData& pointer)
{
    if (!_frozen)
        MoveToPosition(pointer.position);
}

void DragItem::MoveToPosition(glm::vec2 screenPixels)
{
    auto* canvas = GetNode().GetInParent<engine::Canvas>();
    auto* parent = GetNode().Parent();
    if (_isInPosition || !_held || !canvas || !parent)
        return;
    auto& rect = Rect(*this);
    // The parent's local point under the finger, measured from the anchor the picture hangs on.
    auto* parentRect = parent->Get<engine::RectTransform>();
    // For a parent rectangle from (-500, -300) with size (1000, 600) and an anchor of 0.5, this
    // gives (0, 0), the parent's middle.
    glm::vec2 anchor = parentRect ? parentRect->LocalRect().min + parentRect->LocalRect().size * rect.AnchorMin() : glm::vec2(0);
    auto target = canvas->ScreenToLocal(*parent, screenPixels) - anchor;
    auto position = rect.AnchoredPosition();
    // Covers 0.3 of the remaining way per event: with the finger at 100 the picture goes from 0 to
    // 30, then 51, then 65.7.
    rect.SetAnchoredPosition(position + (target - position) * DragSpeed);
}

engine::Task<> DragItem::SetInPosition(glm::vec2 position)
{
    if (_isInPosition || !_held)
        co_return;
    // Set before the glide, not after it, so that further drags and a second call are turned away
    // while it runs.
    _isInPosition = true;
    auto& rect = Rect(*this);
    auto from = rect.AnchoredPosition();
    // OutBack overshoots, so t rises above 1 for a moment and the picture passes its place before
    // settling.
    _glide = _tweens.Value(0, 1, AnimationTime, [card = engine::Weak(&rect), from, position](float t) {
        if (card)
            card->SetAnchoredPosition(from + (position - from) * t);
    }, engine::Ease::OutBack, this);
    co_await _glide;
}

void DragItem::OnPointerUp(const engine::PointerData&)
{
    if (!_dropPosition || _releasing || !_held)
        return;
    _releasing = true;
    Tasks().Start(Release());
}

engine::Task<> DragItem::Release()
{
    // If touching the outline has already started the glide, the release waits for that one
    // instead of starting another.
    if (_isInPosition && _glide)
        co_await _glide;
    else
        co_await SetInPosition(*_dropPosition);
    // Cleared only now, because SetInPosition refuses a picture that is not held.
    _held = false;
    _releasing = false;
    _onEnterTrigger.Invoke();
}

DropItem::DropItem(DragItem& dragItem, glm::vec2 correctionVector)
    : _dragItem(dragItem)
    , _correctionVector(correctionVector)
{
}

glm::vec2 DropItem::Position() const { return Rect(*this).AnchoredPosition() + _correctionVector; }

void DropItem::Update(double)
{
    auto* item = _dragItem.Get();
    if (!item || !item->IsHeld() || item->IsInPosition())
        return;
    auto& outline = Rect(*this);
    auto picture = Rect(*item).AnchoredPosition();
    auto offset = picture - outline.AnchoredPosition();
    // For an outline of 250 the limit is 125 on both axes: an offset of (124, 100) counts as
    // touching, (125, 0) does not.
    auto half = outline.SizeDelta() / 2.0f;
    if (std::abs(offset.x) < half.x && std::abs(offset.y) < half.y)
        item->Tasks().Start(item->SetInPosition(Position()));
}

} // namespace mibble::games::words
