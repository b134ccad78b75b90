// A picture the child colours in: the word's outline shows until spots of paint reveal the coloured picture
// beneath them. Spots land at texture coordinates, (0, 0) bottom left; the finale grows the brush until all is
// painted.
#pragma once
#include "engine/render/PaintableTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRunner.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace mibble::engine {
class Picture;
class SpriteMask;
} // namespace mibble::engine

namespace mibble::games::words {

class LevelPaintItem final : public engine::Component {
public:
    static constexpr double AnimationTime = 0.2;
    static constexpr int AnimationVibrato = 1;
    static constexpr float AnimationElasticity = 0.5f;
    static constexpr float MinBrushSize = 0.4f;
    static constexpr float MaxBrushSize = 9;
    static constexpr float BrushSizeIncreace = 0.08f;
    // A brush of size 1 has this radius as a share of the picture's side.
    static constexpr float BrushRadiusPerSize = 0.4f;

    struct Parts {
        engine::Picture& outline;
        engine::Picture& colour;
        engine::SpriteMask& paintMask;
        // Without a display nothing is painted on screen, and the picture counts as opaque everywhere.
        engine::IDisplay* display = nullptr;
        int paintSide = 256;
        glm::vec3 animationVector{-0.1f, -0.1f, -0.1f};
    };
    LevelPaintItem(engine::TweenRunner& tweens, Parts parts);

    void SetTexture(engine::SpriteRef sprite, engine::SpriteRef outlined);
    // Unpainted again, popping in; the first call after SetTexture reads the picture's pixels back for the taps.
    void Init();
    // The texture coordinate under a point of the screen, when the point is on the picture.
    std::optional<glm::vec2> HitAt(glm::vec2 pixels) const;
    // True where the picture is transparent.
    bool CheckColor(glm::vec2 uv) const;
    // A spot at `uv`, unless the picture is transparent there.
    bool Paint(glm::vec2 uv);
    // Grows the brush from the last spot until the whole picture is painted.
    engine::Task<> IncreaseBrush();
    engine::Task<> PaintAll() { return IncreaseBrush(); }
    void Stop() { _prevUV = glm::vec2(0); }
    // A spot's punch or the finale's fill is running.
    bool IsPainting() const { return _isPainting || (_punch && _punch->Active()); }
    float BrushSize() const { return _currentBrushSize; }
    void SetPause(bool isPaused);

    // Whether a picture's pixels are transparent at a texture coordinate; coordinates at or past the edge read
    // the edge pixel.
    static bool Transparent(const engine::Image& pixels, glm::vec2 uv);

protected:
    void LateUpdate(double) override;

private:
    void Spot(float brushSize);

    engine::TweenRunner& _tweens;
    engine::Weak<engine::Picture> _outline, _colour;
    engine::Weak<engine::SpriteMask> _paintMask;
    engine::IDisplay* _display;
    int _paintSide;
    glm::vec3 _animationVector;
    std::unique_ptr<engine::PaintableTexture> _drawRenderTexture;
    engine::Image _mainPixels;
    // The picture whose pixels Init is still to read back.
    engine::SpriteRef _unread;
    glm::vec2 _prevUV{0};
    glm::vec2 _drawPosition{-1, -1};
    float _currentBrushSize = MinBrushSize;
    bool _isPainting = false;
    bool _isPaused = false;
    engine::TweenPtr _punch, _pop;
};

} // namespace mibble::games::words
