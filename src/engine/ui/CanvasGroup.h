// Fades a subtree, and switches its widgets and its hits on and off together.
#pragma once
#include "engine/render/Drawable.h"

namespace mibble::engine {

class CanvasGroup : public SubtreeEffect {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha)
    {
        if (alpha != _alpha)
            _alpha = alpha, MarkChanged();
    }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    void Enter(Painter& painter, const glm::mat4& toPixels) override;
    void Leave(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// False when any group above the node turns interaction off.
bool InteractableInGroups(const Node& node);

} // namespace mibble::engine
