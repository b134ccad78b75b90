/*
 * Reads a glyph's tracing data from JSON and refuses data that could not be traced. FromJson reads
 * the header fields, then hands each stroke to Stroke, which hands each pair to Point. The helpers
 * throw short messages without knowing the glyph, and FromJson puts its name in front.
 */
#include "games/tracing/template/DrawLetterTemplate.h"

#include <stdexcept>

namespace mibble::games::tracing {

namespace {

glm::vec2 Point(const engine::json::Value& pair)
{
    // Checked before indexing, so a pair that is too short or too long is reported rather than
    // misread.
    if (!pair.is_array() || pair.size() != 2)
        throw std::runtime_error("a point is not [x, y]");
    return {pair[0].get<float>(), pair[1].get<float>()};
}

StrokeTemplate Stroke(const engine::json::Value& json)
{
    StrokeTemplate stroke;
    for (const auto& point : json.at("points"))
        stroke.points.push_back(Point(point));
    if (stroke.points.empty())
        throw std::runtime_error("a stroke has no points");
    // Segments are optional; a stroke with points alone is valid.
    if (auto segments = json.find("segments"); segments != json.end())
        for (const auto& s : *segments) {
            if (!s.is_array() || s.size() != 8)
                throw std::runtime_error("a segment does not have four control points");
            std::array<glm::vec2, 4> controls;
            // The eight numbers are x and y in turn: control 0 takes items 0 and 1, control 3
            // takes items 6 and 7.
            for (std::size_t i = 0; i < 4; ++i)
                controls[i] = {s[2 * i].get<float>(), s[2 * i + 1].get<float>()};
            stroke.segments.push_back(controls);
        }
    return stroke;
}

} // namespace

DrawLetterTemplate DrawLetterTemplate::FromJson(const engine::json::Value& json)
{
    if (!json.is_object())
        throw std::runtime_error("glyph strokes are missing");
    DrawLetterTemplate glyph;
    try {
        // Read first, so that errors from the later fields can name the glyph.
        glyph.glyph = json.value("glyph", std::string());
        const auto& box = json.at("box");
        glyph.box = {box.at("width").get<float>(), box.at("height").get<float>()};
        glyph.strokeWidth = json.at("strokeWidth").get<float>();
        glyph.spacing = json.value("spacing", 10.0f);
        for (const auto& stroke : json.at("strokes"))
            glyph.strokes.push_back(Stroke(stroke));
    } catch (const engine::json::Value::exception& error) {
        // Covers missing keys and wrong types met by the JSON library; the next handler covers the
        // helpers' own errors. Both leave as std::runtime_error.
        throw std::runtime_error("glyph '" + glyph.glyph + "' strokes: " + error.what());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("glyph '" + glyph.glyph + "' strokes: " + error.what());
    }
    // These checks stand after the try block, so their messages are not given the glyph's name
    // twice.
    if (glyph.strokes.empty())
        throw std::runtime_error("glyph '" + glyph.glyph + "' has no strokes");
    if (glyph.box.x <= 0 || glyph.box.y <= 0 || glyph.strokeWidth <= 0)
        throw std::runtime_error("glyph '" + glyph.glyph + "' has no size");
    return glyph;
}

} // namespace mibble::games::tracing
