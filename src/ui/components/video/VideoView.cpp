/*
 * Advances the player after the updates, then shows its frame: in a new texture when there is none
 * yet or the size changed, otherwise by updating the texture already on the picture.
 */
#include "ui/components/video/VideoView.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"

namespace mibble::ui {

VideoView::VideoView(engine::IVideo& video, engine::SoundPool& sounds, engine::IDisplay* display, engine::Picture& screen)
    : _player(video, sounds, engine::MixerGroup::Voice)
    , _display(display)
    , _screen(screen)
{
}

void VideoView::LateUpdate(double)
{
    // Comes before the early return, or the player would stand still without a picture.
    bool changed = _player.UpdateFrame();
    const auto& frame = _player.Frame();
    if (!_display || !_screen || frame.Empty())
        return;
    engine::Size size{frame.width, frame.height};
    if (_texture && size == _textureSize && !changed)
        return;
    if (!_texture || size != _textureSize) {
        _texture = _display->CreateTexture(frame);
        _textureSize = size;
        _screen->SetSprite(engine::MakeSprite(_texture, "video"));
        // Whatever stood in for the picture until now is not to tint it.
        _screen->SetColor({1, 1, 1, 1});
        // The new texture was made from this same frame, so it needs no upload.
        return;
    }
    _display->UpdateTexture(*_texture, frame);
    _screen->MarkChanged();
}

} // namespace mibble::ui
