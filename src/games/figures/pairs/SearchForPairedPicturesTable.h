// The shelf of found pairs: it slides in, takes the found shape into its next slot, and slides away again.
#pragma once
#include "engine/tween/TweenRunner.h"
#include "engine/scene/Component.h"

#include <vector>

namespace mibble::games::figures {

class SearchForPairedPicturesTable final : public engine::Component {
public:
    static constexpr double MoveTime = 0.5;
    static constexpr double ShowTime = 1.0;

    struct Parts {
        glm::vec3 hidePoint;
        glm::vec3 showPoint;
        std::vector<engine::Node*> slots;
        // The scale of a shape on the shelf.
        float minSize = 0.1f;
    };
    SearchForPairedPicturesTable(engine::TweenRunner& tweens, Parts parts);

    engine::Task<> Show();
    // The item is taken by handle: it may go with the stage while it flies.
    engine::Task<> AddItem(engine::Weak<engine::Node> item);
    engine::Task<> Hide();
    engine::Task<> ShowWinAnimation(engine::Weak<engine::Node> winItem);
    void SetPause(bool isPaused);

    std::size_t SlotIndex() const { return _slotIndex; }

private:
    engine::TweenRunner& _tweens;
    glm::vec3 _hidePoint, _showPoint;
    std::vector<engine::Weak<engine::Node>> _slots;
    float _minSize;
    engine::TweenPtr _moveTween;
    engine::TweenPtr _itemMotion;
    std::size_t _slotIndex = 0;
    bool _paused = false;
};

} // namespace mibble::games::figures
