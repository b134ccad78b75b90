// The row the counted things go to: a slot for each, an equals sign and the numeral that counts up as they land.
// It is laid out in cells that fit the screen's width, so that the row for ten fits on every screen shape.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Callbacks.h"
#include "engine/tween/TweenRunner.h"
#include "games/numbers/counting/CountingFrame.h"
#include "minigame/model/HeldTweens.h"
#include "services/audio/IAudioService.h"
#include "services/pause/IPauseManager.h"

#include <functional>
#include <optional>
#include <vector>

namespace mibble::games::numbers {

class CountNumberCompleteTable final : public engine::Component {
public:
    static constexpr double ItemMoveTime = 0.3;
    static constexpr float SlotPunch = 0.1f;
    static constexpr double SlotScaleTime = 0.5;
    static constexpr int SlotScaleVibrato = 1;
    static constexpr float SlotScaleElasticity = 0.5f;
    static constexpr double SlotMoveTime = 0.2;
    static constexpr double SlotHideTime = 0.15;
    static constexpr double NumeralRiseTime = 0.75;
    static constexpr double NumeralHideTime = 0.5;
    // A cell's widest, in world units; narrower screens get narrower cells.
    static constexpr float MaxCell = 1.25f;
    // Share of a cell that a slot's picture, and a landed item, fill.
    static constexpr float SlotFill = 0.86f;

    // Nodes of unit size: each is scaled by the cell's width.
    using SlotTemplate = std::function<engine::Node&(engine::Node& parent, engine::SpriteRef view)>;
    struct Parts {
        CountingFrame frame;
        SlotTemplate slot;
        engine::Node& plate;
        engine::Node& equalsSign;
        // The numeral's plate; its picture shows the count.
        engine::Node& numberSubstrate;
        engine::SpriteRenderer& numberSprite;
        // The numeral's picture for a count from 1 up.
        std::function<engine::SpriteRef(int)> numberSprites;
        engine::ParticleSystem& particle;
        // Where the numeral rises to at the end, in the table parent's units, and its size there.
        glm::vec3 finalePosition{0, -0.3f, -1};
        float finaleScale = 3.2f;
    };
    CountNumberCompleteTable(services::audio::IAudioService& audioService, services::pause::IPauseManager& pauseManager,
        engine::TweenRunner& tweens, Parts parts);

    // Builds the row and pops its pieces in one by one, then gives back the pop sound.
    engine::Task<> CreateSlots(int count, engine::SpriteRef slotView, services::audio::SourceHandle appearAudio);
    // Flies an item to the first free slot, which it takes at once, so that slots fill in the order of the taps.
    void MoveToSlot(engine::Node& item, float itemSize, services::audio::SourceHandle moveAudio);
    engine::Task<> MainNumberFinishAnimation();
    engine::Task<> HideTable();
    engine::Task<> HideMainNumber();
    void SetPause(bool isPaused) { _held.SetPause(isPaused); }

    // Cell `index`'s centre in the table's units.
    glm::vec3 GetPosition(int index) const;
    int Count() const { return _count; }
    [[nodiscard]] engine::Subscription OnSlotFull(std::function<void()> listener) { return _onSlotFull.Add(std::move(listener)); }

protected:
    void LateUpdate(double) override;
    // A pop sound still held when the part goes early is given back all the same.
    void OnDestroy() override { ReleaseAppearAudio(); }

private:
    void ReleaseAppearAudio()
    {
        if (auto held = std::exchange(_appearAudio, std::nullopt))
            _audioService.ReleaseSource(*held);
    }
    struct Slot {
        engine::Weak<engine::Node> node;
        bool filled = false;
    };
    engine::Task<> Land(engine::Node* item, std::size_t slot, float itemSize, services::audio::SourceHandle moveAudio);
    engine::Task<> AnimateScale(engine::Weak<engine::Node> node);
    engine::Task<> AnimateUnScale(engine::Weak<engine::Node> node);
    void Layout();
    float CellWidth() const;

    services::audio::IAudioService& _audioService;
    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    Parts _parts;
    std::vector<Slot> _slots;
    int _cells = 0;
    int _count = 0;
    bool _numeralOut = false;
    bool _hidden = false;
    engine::Size _laidFor{};
    engine::Callbacks<> _onSlotFull;
    minigame::HeldTweens _held;
    std::optional<services::audio::SourceHandle> _appearAudio;
};

} // namespace mibble::games::numbers
