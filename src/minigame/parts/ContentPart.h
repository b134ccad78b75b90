// One half of a picture split into a left and a right part: it flies apart, can be picked and dropped, and flies
// to the centre once put in place.
#pragma once
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"
#include "minigame/model/PauseRegistration.h"

#include <functional>

namespace mibble::minigame {

// Also the direction in which the half moves away.
enum class Part { Left = -1, Right = 1 };

class ContentPart final : public engine::Component, public services::pause::IPauseHandler {
public:
    ContentPart(Part part, engine::SpriteRenderer& partAnimalImage, services::pause::IPauseManager& pauseManager,
        engine::TweenRunner& tweens);

    void Init(std::function<void()> finishAction, engine::SpriteRef animalImage, engine::Node* originPicture, bool fastMotion);
    // Where the whole picture stands and how far each half moves away from it, in world units; a picture in a
    // world camera's view keeps the defaults.
    void SetPlace(glm::vec3 centre, float separation)
    {
        _centre = centre;
        _separation = separation;
    }
    void PartSelect() { _partIsSelect = true; }
    void SeparationAnimation();
    // Puts the half in place once; later calls do nothing.
    void SetPosition();
    // A drop that did not count: back to where it rested.
    void MoveToStartPosition();
    void SetPause(bool isPaused) override;

    bool IsPartOnPlace() const { return _isPartOnPlace; }
    engine::Collider* ColliderComponent() const { return _collider.Get(); }

protected:
    void Awake() override;

private:
    engine::Task<> Separate();
    engine::Task<> MoveToInitPos();

    Part _part;
    engine::Weak<engine::SpriteRenderer> _partAnimalImage;
    services::pause::IPauseManager& _pauseManager;
    engine::TweenRunner& _tweens;
    PauseRegistration _pause;
    engine::Weak<engine::Collider> _collider;
    engine::Weak<engine::Node> _originPicture;
    std::function<void()> _finishAction;
    engine::TweenPtr _moveAnimation;
    glm::vec3 _initPosition{0};
    glm::vec3 _centre{0, 1.25f, 0};
    float _separation = 3;
    bool _isPartOnPlace = false;
    bool _fastMotion = false;
    bool _partIsSelect = false;
};

} // namespace mibble::minigame
