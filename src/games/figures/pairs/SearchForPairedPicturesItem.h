// A card of the carousels and the large card of a found pair: a coloured plate with a tiled pattern and a shape
// on it, which grows and sparkles when the pair is found.
#pragma once
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenRunner.h"
#include "games/figures/figure/BaseFigure.h"
#include "games/figures/pairs/FigureBackgroundConfig.h"

namespace mibble::games::figures {

class SearchForPairedPicturesItem final : public engine::Component {
public:
    struct Parts {
        engine::SpriteRenderer& background;
        engine::SpriteRenderer& pattern;
        engine::ParticleSystem& winParticles;
        // Where the shape stands on the card, and at what scale.
        engine::Node& itemPoint;
        glm::vec2 tileSize;
        float maxSize = 0.2f;
    };
    SearchForPairedPicturesItem(engine::TweenRunner& tweens, Parts parts);

    void Setup(std::string type, BaseFigure& figure, const FigureBgData& data);
    // Returns at once while an emote runs.
    engine::Task<> ShowWinEmote();
    void SetPause(bool isPaused);

    const std::string& FigureType() const { return _figureType; }
    BaseFigure* Figure() const { return _figure.Get(); }

private:
    engine::TweenRunner& _tweens;
    engine::Weak<engine::SpriteRenderer> _background;
    engine::Weak<engine::SpriteRenderer> _pattern;
    engine::Weak<engine::ParticleSystem> _winParticles;
    engine::Weak<engine::Node> _itemPoint;
    glm::vec2 _tileSize;
    float _maxSize;
    engine::Weak<BaseFigure> _figure;
    std::string _figureType;
    engine::TweenPtr _scaleTween;
    bool _particlesPaused = false;
};

} // namespace mibble::games::figures
