/*
 * Reads the colour levels from the pack's JSON file into plain structs, keeping the order of the
 * file. The small readers each turn one JSON object or pair into a value and let their exceptions
 * pass up to LoadColorLevelBackgrounds, which adds the file's name.
 */
#include "games/colors/backgrounds/ColorLevelBackgrounds.h"

#include "engine/json/Json.h"
#include "engine/ports/Files.h"

#include <stdexcept>

namespace mibble::games::colors {

namespace {

using engine::json::Value;

engine::Color ReadColor(const Value& json) { return engine::Color::Parse(json.at("Color").get<std::string>()); }

// The first number is x and the second y: [640, 360] is the centre of the 1280x720 frame. Further
// elements are ignored.
glm::vec2 ReadPair(const Value& json) { return {json.at(0).get<float>(), json.at(1).get<float>()}; }

FindColorScene ReadScene(const Value& json)
{
    FindColorScene scene{json.at("Base").get<std::string>(), {}};
    // The fields are filled by position, so their order here must follow the declaration of
    // BackgroundColors.
    for (const auto& object : json.at("Objects"))
        scene.Objects.push_back({object.at("Object").get<std::string>(), object.at("Picture").get<std::string>(),
                                 ReadColor(object), object.at("ColorName").get<std::string>(),
                                 ReadPair(object.at("Position")), ReadPair(object.at("Size"))});
    return scene;
}

} // namespace

ColorLevelBackgrounds LoadColorLevelBackgrounds(engine::IFileSystem& files, const std::filesystem::path& packRoot)
{
    ColorLevelBackgrounds backgrounds;
    // Reading, parsing and conversion share one handler, so a missing file, broken JSON and a
    // missing key all surface as the same exception type. A fault in one level fails the whole
    // load; no partial table is returned.
    try {
        auto bytes = files.Read(packRoot / kColorStagesFile);
        auto json = engine::json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        for (const auto& entry : json.at("StagesColors")) {
            ColorLevelBackground level{entry.at("Level").get<std::string>(), ReadColor(entry), {}, {}};
            // An empty list is accepted here; asking for one of its scenes later is what fails.
            for (const auto& scene : entry.at("BackgroundPrefabs"))
                level.BackgroundPrefabs.push_back(ReadScene(scene));
            for (const auto& stage : entry.at("StageColors"))
                level.StageColors.push_back({stage.at("Stage").get<std::string>(), ReadColor(stage)});
            backgrounds.StagesColors.push_back(std::move(level));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(kColorStagesFile) + ": " + error.what());
    }
    return backgrounds;
}

} // namespace mibble::games::colors
