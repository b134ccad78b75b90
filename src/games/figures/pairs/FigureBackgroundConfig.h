// Each shape's card on the carousels: its colour and the pattern tiled over it.
#pragma once
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace mibble::games::figures {

enum class ItemScrollDirection { Up = 0, Down = 1 };

struct FigureBgData {
    std::string Type;
    engine::Color Color;
    engine::SpriteRef Pattern;
};

class FigureBackgroundConfig {
public:
    FigureBackgroundConfig() = default;
    explicit FigureBackgroundConfig(std::vector<FigureBgData> backgrounds) : _backgrounds(std::move(backgrounds)) {}

    // The first entry of that shape, compared exactly; none when it has no entry.
    const FigureBgData* GetBackgroundData(const std::string& type) const;

private:
    std::vector<FigureBgData> _backgrounds;
};

} // namespace mibble::games::figures
