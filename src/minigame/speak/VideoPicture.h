// Plays a video into a picture: the player's current frame, uploaded only when it changed, scaled to cover its
// parent's rectangle with the video's own proportions, so that no screen shows an edge or a stretched frame.
#pragma once
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

#include <memory>

namespace mibble::engine {
class IDisplay;
class ITexture;
class Picture;
class RectTransform;
} // namespace mibble::engine

namespace mibble::minigame {

class VideoPicture final : public engine::Component {
public:
    // `display` may be absent: then the player runs and nothing is drawn.
    VideoPicture(engine::IVideo& video, engine::SoundPool& sounds, engine::IDisplay* display, engine::Picture& picture,
                 engine::RectTransform& rect);

    engine::VideoPlayer& Player() { return _player; }

protected:
    void Update(double deltaSeconds) override;

private:
    void Cover();

    engine::VideoPlayer _player;
    engine::IDisplay* _display;
    engine::Weak<engine::Picture> _picture;
    engine::Weak<engine::RectTransform> _rect;
    std::shared_ptr<engine::ITexture> _texture;
};

} // namespace mibble::minigame
