// Pictures made smaller before they go to the display, keeping the colour of their edges.
#pragma once
#include "engine/ports/Display.h"

namespace mibble::engine {

// Half the size, each pixel the average of four, weighted by their cover so that edges keep their colour.
Image HalfSize(const Image& image);
// True when each row is one colour throughout, as a sky's gradient is.
bool RowsOfOneColour(const Image& image);
// The first two columns: stretched across the picture's width they draw what the whole would, and two keep the
// halving's weighting.
Image TwoColumns(const Image& image);
// Shrunk to `to` (no larger on either side), each pixel the average of the area it covers, weighted by cover as
// the halving is.
Image Shrink(const Image& image, Size to);

} // namespace mibble::engine
