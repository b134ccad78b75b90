/*
 * Each update advances the player, fits the rectangle to the parent and then brings the picture in
 * line with the current frame. A frame of the same size is written into the texture already there,
 * while a new size gets a new texture and a new sprite. Nothing happens until the player is
 * prepared, so whatever the picture showed before stays until the first frame arrives.
 */
#include "minigame/speak/VideoPicture.h"

#include "engine/ports/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace mibble::minigame {

VideoPicture::VideoPicture(engine::IVideo& video, engine::SoundPool& sounds, engine::IDisplay* display, engine::Picture& picture,
                           engine::RectTransform& rect)
    : _player(video, sounds, engine::MixerGroup::Voice)
    , _display(display)
    , _picture(picture)
    , _rect(rect)
{
}

void VideoPicture::Update(double /*deltaSeconds*/)
{
    if (!_player.Prepared())
        return;
    bool changed = _player.UpdateFrame();
    // Done before the early return below, so that the fit follows a parent that changes size even
    // when no new frame has come.
    Cover();
    const auto& frame = _player.Frame();
    // The first picture comes with the preparation, not with a change.
    if (!_display || !_picture || frame.Empty() || (!changed && _texture))
        return;
    bool resized = !_texture || _picture->GetSprite() == nullptr || _picture->GetSprite()->PixelSize() != glm::vec2(frame.width, frame.height);
    if (resized) {
        _texture = _display->CreateTexture(frame);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "video";
        sprite->texture = _texture;
        sprite->rect = {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
        _picture->SetSprite(std::move(sprite));
        // Whatever stood in for the video until now is not to tint it.
        _picture->SetColor({1, 1, 1, 1});
    } else {
        _display->UpdateTexture(*_texture, frame);
        _picture->SetSprite(_picture->GetSprite());
    }
}

void VideoPicture::Cover()
{
    auto* parent = GetNode().Parent();
    auto* bounds = parent ? parent->Get<engine::RectTransform>() : nullptr;
    const auto& frame = _player.Frame();
    if (!_rect || !bounds || frame.Empty())
        return;
    glm::vec2 area = bounds->Size();
    glm::vec2 video(frame.width, frame.height);
    // The larger ratio fills both sides and lets the other one overflow. A 400x300 video in a
    // 1000x500 parent gives 2.5 and about 1.67, so it becomes 1000x750 and 250 of its height lies
    // outside.
    float scale = std::max(area.x / video.x, area.y / video.y);
    _rect->SetSizeDelta(video * scale);
}

} // namespace mibble::minigame
