// A picture kept in memory that code paints on with a soft round brush, shown through a sprite. Points are texture
// pixels, y down. Painting only marks it changed; Apply sends what changed to the GPU once for a whole batch of strokes.
// Until it is shown it touches no display, so a slow picture can be painted away from the frame thread.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <glm/vec2.hpp>

namespace mibble::engine {

struct Brush {
    enum class Mode { Paint, Erase };
    Color color;
    float radius = 8;
    // Fraction of the radius that is fully solid; the rest fades out.
    float hardness = 0.5f;
    Mode mode = Mode::Paint;
};

class PaintableTexture {
public:
    PaintableTexture(IDisplay& display, Size size, Color fill = {0, 0, 0, 0}, float pixelsPerUnit = 100);
    // In memory only, with no sprite until Show.
    PaintableTexture(Size size, Color fill, float pixelsPerUnit);
    // Makes its texture from what is painted so far; on the frame thread, once.
    void Show(IDisplay& display);

    Size PixelSize() const { return {_image.width, _image.height}; }
    const SpriteRef& GetSprite() const { return _sprite; }
    const Image& Pixels() const { return _image; }

    void Fill(Color color);
    void Clear() { Fill({0, 0, 0, 0}); }
    void Stamp(glm::vec2 at, const Brush& brush);
    // A stroke stamps at its start and then every quarter radius along the path. What is left over from one move
    // carries to the next, so a slow drag of many short moves is as even as one long line.
    void BeginStroke(glm::vec2 at, const Brush& brush);
    void StrokeTo(glm::vec2 at, const Brush& brush);
    // Straight colour of a pixel; points outside take the nearest edge pixel.
    Color PixelAt(int x, int y) const;

    bool Changed() const { return _changed.width > 0; }
    // Uploads the part of the picture that changed; true when there was one (whatever shows it must then be redrawn).
    // Nothing is uploaded before Show.
    bool Apply();

private:
    void Touched(int x0, int y0, int x1, int y1);

    IDisplay* _display = nullptr;
    float _pixelsPerUnit;
    Image _image;
    SpriteRef _sprite;
    // The pixels changed since the last upload.
    PixelRect _changed;
    glm::vec2 _strokeAt{0};
    float _strokeCarry = 0;
};

} // namespace mibble::engine
