// A video shown in a picture of the canvas: the player's frame is uploaded only when it changed.
#pragma once
#include "engine/scene/Component.h"
#include "engine/video/VideoPlayer.h"

#include <memory>

namespace mibble::engine {
class IDisplay;
class ITexture;
class Picture;
} // namespace mibble::engine

namespace mibble::ui {

class VideoView final : public engine::Component {
public:
    // Without a display the player still runs, and nothing is drawn.
    VideoView(engine::IVideo& video, engine::SoundPool& sounds, engine::IDisplay* display, engine::Picture& screen);

    engine::VideoPlayer& Player() { return _player; }

protected:
    void LateUpdate(double) override;

private:
    engine::VideoPlayer _player;
    engine::IDisplay* _display;
    engine::Weak<engine::Picture> _screen;
    std::shared_ptr<engine::ITexture> _texture;
    engine::Size _textureSize{};
};

} // namespace mibble::ui
