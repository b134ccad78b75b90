/*
 * Lays out a row of slots, an equals sign and a numeral, and carries counted items into it.
 * CreateSlots comes first: it fixes the number of cells that the layout divides the width by.
 * MoveToSlot then reserves a slot and starts Land, which raises the numeral and tells the
 * listeners. At the end MainNumberFinishAnimation takes the numeral out of the table, so that
 * HideTable can switch the table off while the numeral stays until HideMainNumber.
 */
#include "games/numbers/counting/CountNumberCompleteTable.h"

#include "engine/scene/Node.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace mibble::games::numbers {

namespace {
// The plate reaches this far around the row, in world units.
constexpr float kPlatePadding = 0.14f;
} // namespace

CountNumberCompleteTable::CountNumberCompleteTable(services::audio::IAudioService& audioService,
    services::pause::IPauseManager& pauseManager, engine::TweenRunner& tweens, Parts parts)
    : _audioService(audioService)
    , _pauseManager(pauseManager)
    , _tweens(tweens)
    , _parts(std::move(parts))
{
}

engine::Task<> CountNumberCompleteTable::CreateSlots(int count, engine::SpriteRef slotView, services::audio::SourceHandle appearAudio)
{
    // Held in the member too, so that OnDestroy can give it back if the table goes in the middle
    // of the pops; the exchange in ReleaseAppearAudio keeps it from being released twice.
    _appearAudio = appearAudio;
    // One cell more for the equals sign and one for the numeral: three things make five cells.
    _cells = count + 2;
    for (int i = 0; i < count; ++i) {
        auto& slot = _parts.slot(GetNode(), slotView);
        slot.SetName("CountNumberSlot__" + std::to_string(i));
        slot.SetActive(false);
        _slots.push_back({slot, false});
    }
    _parts.plate.SetActive(false);
    _parts.equalsSign.SetActive(false);
    _parts.numberSubstrate.SetActive(false);
    // Has to run before the pops, since AnimateScale takes the scale it finds on a node as its
    // target.
    Layout();
    co_await AnimateScale(_parts.plate);
    for (auto& slot : _slots) {
        co_await AnimateScale(slot.node);
        co_await _audioService.PlayAudio(appearAudio, {});
    }
    co_await _audioService.PlayAudio(appearAudio, {});
    co_await AnimateScale(_parts.equalsSign);
    co_await _audioService.PlayAudio(appearAudio, {});
    co_await AnimateScale(_parts.numberSubstrate);
    ReleaseAppearAudio();
}

void CountNumberCompleteTable::MoveToSlot(engine::Node& item, float itemSize, services::audio::SourceHandle moveAudio)
{
    // With no free slot left the item stays where it is and no landing is reported.
    auto free = std::ranges::find(_slots, false, &Slot::filled);
    if (free == _slots.end())
        return;
    // Taken before the flight starts, so a second tap within those 0.3 seconds gets the next slot.
    free->filled = true;
    Tasks().Start(Land(&item, static_cast<std::size_t>(free - _slots.begin()), itemSize, moveAudio));
}

engine::Task<> CountNumberCompleteTable::Land(engine::Node* itemNode, std::size_t index, float itemSize,
    services::audio::SourceHandle moveAudio)
{
    // Item and slot are held weakly, as either may be gone after a wait; each is checked again
    // before it is used.
    engine::Weak<engine::Node> item(itemNode);
    auto slot = _slots[index].node;
    if (!slot)
        co_return;
    auto target = slot->WorldPosition();
    // Scale at which the item fills 0.86 of a cell: in a cell 1 wide, an item of size 1.15 shrinks
    // to about 0.75.
    float landed = CellWidth() * SlotFill / itemSize;
    _held.Hold(_tweens.Scale(*item, landed, ItemMoveTime, engine::Ease::InOutSine));
    co_await _held.Hold(_tweens.Move(*item, {target.x, target.y, target.z - 0.05f}, ItemMoveTime, engine::Ease::InOutSine));
    if (!item || !slot)
        co_return;
    item->SetParent(*slot);
    item->SetLocalPosition({0, 0, -0.05f});
    // The slot's own scale already holds the cell's width, so it is left out here and the item
    // keeps the size it landed with.
    item->SetLocalScale(SlotFill / itemSize);
    ++_count;
    // The numeral changes before the listeners are told, so the last landing already shows the
    // full count when the finale starts.
    _parts.numberSprite.SetSprite(_parts.numberSprites(_count));
    co_await _audioService.PlayAudio(moveAudio, {});
    if (!slot)
        co_return;
    _parts.particle.GetNode().SetWorldPosition(slot->WorldPosition() + glm::vec3(0, 0, -0.2f));
    _parts.particle.Play();
    _onSlotFull.Raise();
    // Checked again because the listeners have just run. The punch grows with the cell and so is a
    // tenth of the slot's scale at any width.
    if (slot)
        _held.Hold(_tweens.PunchScale(*slot, glm::vec3(SlotPunch * CellWidth()), SlotScaleTime, SlotScaleVibrato, SlotScaleElasticity));
}

engine::Task<> CountNumberCompleteTable::MainNumberFinishAnimation()
{
    auto& numeral = _parts.numberSprite.GetNode();
    // The finale's position is in the units of the table's parent, and a numeral left under the
    // table would vanish when HideTable deactivates it.
    if (auto* parent = GetNode().Parent())
        numeral.SetParent(*parent, true);
    _numeralOut = true;
    auto& pause = _pauseManager;
    co_await engine::WaitWhile([&pause] { return pause.IsPaused(); });
    // Rise and growth run side by side; both are awaited, so the caller goes on when the two have
    // ended.
    auto rise = _held.Hold(_tweens.LocalMove(numeral, _parts.finalePosition, NumeralRiseTime, engine::Ease::InOutSine));
    co_await _held.Hold(_tweens.Scale(numeral, _parts.finaleScale, NumeralRiseTime, engine::Ease::InOutSine));
    co_await rise;
}

engine::Task<> CountNumberCompleteTable::HideTable()
{
    // A second call returns at once, without waiting for a hiding already under way. The flag also
    // stops LateUpdate from laying the row out again and undoing the shrinking.
    if (std::exchange(_hidden, true))
        co_return;
    for (auto& slot : _slots)
        co_await AnimateUnScale(slot.node);
    co_await AnimateUnScale(_parts.equalsSign);
    co_await AnimateUnScale(_parts.numberSubstrate);
    co_await AnimateUnScale(_parts.plate);
    GetNode().SetActive(false);
}

engine::Task<> CountNumberCompleteTable::HideMainNumber()
{
    co_await _held.Hold(_tweens.Scale(_parts.numberSprite.GetNode(), 0, NumeralHideTime, engine::Ease::InSine));
}

engine::Task<> CountNumberCompleteTable::AnimateScale(engine::Weak<engine::Node> node)
{
    if (!node)
        co_return;
    auto scale = node->LocalScale();
    // Shrunk to nothing before it is activated, so it doesn't flash at full size.
    node->SetLocalScale(0);
    node->SetActive(true);
    co_await _held.Hold(_tweens.Scale(*node, scale, SlotMoveTime, engine::Ease::OutBack));
}

engine::Task<> CountNumberCompleteTable::AnimateUnScale(engine::Weak<engine::Node> node)
{
    if (!node || !node->ActiveSelf())
        co_return;
    co_await _held.Hold(_tweens.Scale(*node, 0, SlotHideTime, engine::Ease::InSine));
    if (node)
        node->SetActive(false);
}

float CountNumberCompleteTable::CellWidth() const
{
    // Twelve cells on a frame 12 wide are 1 each; five would get 2.4 and are held to 1.25. The
    // inner maximum avoids dividing by zero before CreateSlots.
    return std::min(MaxCell, 2 * _parts.frame.HalfWidth() / static_cast<float>(std::max(_cells, 1)));
}

// With five cells 1.25 wide, index 0 lies at -2.5, index 2 at 0 and index 4 at 2.5.
glm::vec3 CountNumberCompleteTable::GetPosition(int index) const
{
    // Centred, whatever the number of cells.
    return {(static_cast<float>(index) - static_cast<float>(_cells - 1) / 2) * CellWidth(), 0, 0};
}

void CountNumberCompleteTable::Layout()
{
    _laidFor = _parts.frame.Screen();
    float w = CellWidth();
    // Puts the plate's upper edge on the frame's top: with top 5 and cells of 1.25 the centre is
    // at 4.235, and half the plate's height is 0.765.
    GetNode().SetLocalPosition({0, _parts.frame.Top() - w / 2 - kPlatePadding, 0});
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (auto* node = _slots[i].node.Get()) {
            node->SetLocalPosition(GetPosition(static_cast<int>(i)) + glm::vec3(0, 0, -0.02f));
            node->SetLocalScale(w);
        }
    int count = _cells - 2;
    _parts.equalsSign.SetLocalPosition(GetPosition(count) + glm::vec3(0, 0, -0.02f));
    _parts.equalsSign.SetLocalScale(w);
    _parts.numberSubstrate.SetLocalPosition(GetPosition(count + 1) + glm::vec3(0, 0, -0.02f));
    _parts.numberSubstrate.SetLocalScale(w);
    _parts.plate.SetLocalPosition({0, 0, 0.05f});
    if (auto* plate = _parts.plate.Get<engine::SpriteRenderer>())
        plate->SetSize(glm::vec2(static_cast<float>(_cells) * w + 2 * kPlatePadding, w + 2 * kPlatePadding));
}

void CountNumberCompleteTable::LateUpdate(double)
{
    // Landed items are children of their slots, so a new layout moves and resizes them as well.
    if (_cells > 0 && !_hidden && !(_parts.frame.Screen() == _laidFor))
        Layout();
}

} // namespace mibble::games::numbers
