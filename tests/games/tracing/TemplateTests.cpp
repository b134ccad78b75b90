// Strokes the part cannot trace are refused where they are read.
#include "games/tracing/template/DrawLetterTemplate.h"

#include <gtest/gtest.h>

using namespace mibble::games::tracing;

TEST(DrawLetterTemplate, RefusesStrokesThatCannotBeTraced)
{
    // In order: no object at all, no strokes, a stroke without points, a point with one
    // coordinate, no box, and a box of zero width. A case that does not throw prints its own text.
    const char* bad[] = {
        "null",
        R"({"glyph": "A", "box": {"width": 400, "height": 500}, "strokeWidth": 70, "strokes": []})",
        R"({"glyph": "A", "box": {"width": 400, "height": 500}, "strokeWidth": 70, "strokes": [{"points": []}]})",
        R"({"glyph": "A", "box": {"width": 400, "height": 500}, "strokeWidth": 70, "strokes": [{"points": [[1]]}]})",
        R"({"glyph": "A", "strokeWidth": 70, "strokes": [{"points": [[1, 2]]}]})",
        R"({"glyph": "A", "box": {"width": 0, "height": 500}, "strokeWidth": 70, "strokes": [{"points": [[1, 2]]}]})",
    };
    for (const char* json : bad)
        EXPECT_THROW(DrawLetterTemplate::FromJson(mibble::engine::json::Parse(json)), std::runtime_error) << json;

    // A stroke of one point is valid, unlike one of none. The text gives no spacing, so the 10
    // expected below is the default.
    auto one = DrawLetterTemplate::FromJson(mibble::engine::json::Parse(
        R"({"glyph": "I", "box": {"width": 100, "height": 500}, "strokeWidth": 70, "strokes": [{"points": [[50, 250]]}]})"));
    EXPECT_EQ(one.strokes.size(), 1U);
    EXPECT_EQ(one.spacing, 10);
}
