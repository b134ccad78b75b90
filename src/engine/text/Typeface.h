// One font file, opened at each pixel size that text asks for and kept open for the next label of that size.
#pragma once
#include "engine/ports/Fonts.h"

#include <map>
#include <memory>
#include <string>

namespace mibble::engine {

class Typeface {
public:
    Typeface(IFonts& fonts, std::string path) : _fonts(fonts), _path(std::move(path)) {}
    const IFont& At(int pixelSize);

private:
    IFonts& _fonts;
    std::string _path;
    std::map<int, std::shared_ptr<IFont>> _sizes;
};

} // namespace mibble::engine
