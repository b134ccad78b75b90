/*
 * Builds a layered background from a JSON scene and fits it to the camera's view. Awake creates a
 * node for each layer and hangs the props under their layers; Place then computes the positions,
 * and runs again after a scroll or a change of display size. Layers stand on the bottom edge of
 * the view, while props are given in reference pixels from a side or the centre and from the top
 * of the scene.
 */
#include "ui/backdrop/Backdrop.h"

#include "engine/assets/Pictures.h"
#include "engine/ports/Display.h"
#include "engine/ports/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace mibble::ui {

using namespace engine;

namespace {
constexpr float kPixelsPerUnit = 100;    // reference pixels in a world unit
constexpr float kSceneHeight = 720;      // reference pixels
constexpr float kDepthStep = 0.01f;      // keeps layers and props in file order

// A path without a slash comes back whole, because npos + 1 wraps to 0.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

nlohmann::json ReadScene(const Pictures& pictures, const std::string& name)
{
    std::ifstream in(pictures.Root() / "art" / "backgrounds" / (name + ".json"));
    // Parsing without exceptions makes a missing file and broken JSON end in the same error, which
    // names the scene.
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (!in || scene.is_discarded())
        throw std::runtime_error("no backdrop scene '" + name + "'");
    return scene;
}

// The last two arguments match those in LoadPictures, so these loads ask for the same pictures
// that are held there.
SpriteRef Load(Pictures& pictures, const std::string& file) { return pictures.Load("art/backgrounds/" + file, 1, {0.5f, 0}); }
} // namespace

Backdrop::Backdrop(const IDisplay& display, Camera& camera, Pictures& pictures, const std::string& scene)
    : _display(display), _camera(camera), _pictures(pictures), _scene(scene)
{
}

std::vector<std::string> Backdrop::PictureFiles(const Pictures& pictures, const std::string& name)
{
    nlohmann::json scene = ReadScene(pictures, name);
    std::vector<std::string> files;
    // A scene must have "layers", or at() throws; "props" may be left out.
    for (auto& part : {scene.at("layers"), scene.value("props", nlohmann::json::array())})
        for (auto& picture : part)
            files.push_back("art/backgrounds/" + picture.at("file").get<std::string>());
    return files;
}

std::vector<SpriteRef> Backdrop::LoadPictures(Pictures& pictures, const std::string& name)
{
    // Decoded side by side.
    return pictures.LoadAll(PictureFiles(pictures, name), 1, {0.5f, 0});
}

void Backdrop::Awake()
{
    nlohmann::json scene = ReadScene(_pictures, _scene);
    // Held while the loads below find them.
    auto held = LoadPictures(_pictures, _scene);
    Node& root = GetNode();
    // The first layer lies at 5, the next at 4.99 and so on. The -0.001 given to props is smaller
    // than this step, so a prop stays between its own layer and the next.
    float depth = 5;
    std::vector<std::string> layerFiles;
    for (auto& layer : scene.at("layers")) {
        std::string file = layer.at("file");
        SpriteRef sprite = Load(_pictures, file);
        // Pictures are rasterised at twice their drawn size.
        float unitsPerTexel = (sprite->rect.w / 2) / kPixelsPerUnit / sprite->rect.w;
        bool repeat = layer.value("repeat", false);
        Node& node = root.AddChild(FileName(file));
        node.SetLocalPosition({0, 0, depth});
        depth -= kDepthStep;
        // A repeating layer is three copies side by side so that a scroll never shows an edge.
        for (int copy = repeat ? -1 : 0; copy <= (repeat ? 1 : 0); ++copy) {
            // The middle piece is the layer's node itself and the others are its children, so
            // moving or scaling that node carries all three.
            Node& piece = copy == 0 ? node : node.AddChild("copy");
            auto& renderer = piece.Add<SpriteRenderer>();
            renderer.SetSprite(sprite);
            // The height cancels out of unitsPerTexel, leaving 1/200: a picture of 2880 by 1440
            // texels measures 14.4 by 7.2 units, and 7.2 units are the 720 reference pixels of the
            // scene.
            renderer.SetSize(glm::vec2(sprite->rect.z, sprite->rect.w) * unitsPerTexel);
            if (copy != 0)
                piece.SetLocalPosition({copy * sprite->rect.z * unitsPerTexel, 0, 0});
        }
        _layers.push_back({&node, layer.value("parallax", 1.0f), layer.value("anchor", "") == "fill", repeat, sprite->rect.z * unitsPerTexel});
        layerFiles.push_back(FileName(file));
    }
    for (auto& prop : scene.value("props", nlohmann::json::array())) {
        // "over" names a layer by its file name without folders. A missing or unknown name falls
        // back to the first layer, and if two layers share a file the later one is taken.
        std::string over = prop.value("over", "");
        int layer = 0;
        for (std::size_t i = 0; i < layerFiles.size(); ++i)
            if (layerFiles[i] == over)
                layer = int(i);
        SpriteRef sprite = Load(_pictures, prop.at("file"));
        float scale = prop.value("scale", 1.0f);
        Node& node = _layers[std::size_t(layer)].node->AddChild(FileName(prop.at("file")));
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize(glm::vec2(sprite->rect.z, sprite->rect.w) / 2.0f / kPixelsPerUnit * scale);
        _props.push_back({&node, prop.value("edge", "centre"), prop.value("x", 0.0f), prop.value("y", 0.0f), layer});
    }
    // Applies names given to HideProps before the props existed.
    ShowProps();
    Place();
}

// Replaces the previous list, so an empty one shows every prop again. Names are picture file names
// with their extension.
void Backdrop::HideProps(std::vector<std::string> names)
{
    _hidden = std::move(names);
    ShowProps();
}

void Backdrop::ShowProps()
{
    for (auto& prop : _props)
        prop.node->SetActive(std::find(_hidden.begin(), _hidden.end(), prop.node->Name()) == _hidden.end());
}

void Backdrop::LateUpdate(double)
{
    // Only a new display size is noticed here; a changed camera size takes effect at the next
    // Place.
    if (!(_display.PixelSize() == _placedFor))
        Place();
}

void Backdrop::Scroll(float offset)
{
    _scroll = offset;
    Place();
}

void Backdrop::Place()
{
    Size screen = _display.PixelSize();
    _placedFor = screen;
    float halfHeight = _camera.OrthographicSize();
    float halfWidth = _camera.HalfWidth(screen);
    float bottom = -halfHeight;
    for (auto& layer : _layers) {
        // Wrapping keeps the shift below one layer width, which the side copies cover: with width
        // 10, parallax 0.5 and offset 24, 12 wraps to 2 and the shift is -2. Layers that do not
        // repeat stay still.
        float shift = layer.repeat ? -std::fmod(_scroll * layer.parallax, layer.width) : 0.0f;
        // The scale never drops below 1. In a view 16 wide and 7.2 high, a layer 12.8 wide gets
        // 1.25 times 1.
        if (layer.fill) {
            // Covers the whole screen, keeping its shape: wider screens scale it up.
            float scale = std::max(1.0f, (2 * halfWidth) / layer.width) * std::max(1.0f, (2 * halfHeight) / (kSceneHeight / kPixelsPerUnit));
            layer.node->SetLocalScale(glm::vec3(scale, scale, 1));
        }
        layer.node->SetLocalPosition({shift, bottom, layer.node->LocalPosition().z});
    }
    for (auto& prop : _props) {
        // With a half width of 8, x = 100 gives -7 from the left edge, 7 from the right and 1 from
        // the centre.
        float x = prop.edge == "left" ? -halfWidth + prop.x / kPixelsPerUnit
                  : prop.edge == "right" ? halfWidth - prop.x / kPixelsPerUnit
                                         : prop.x / kPixelsPerUnit;
        // Runs after the layers are placed, because it undoes their fresh shift and scale. A prop
        // therefore keeps its place on screen while its layer scrolls, though its size still
        // follows the layer's scale. For y = 620 it stands 1 unit above the bottom, stored as 0.8
        // under a scale of 1.25.
        const Layer& layer = _layers[std::size_t(prop.layer)];
        float y = (kSceneHeight - prop.y) / kPixelsPerUnit / layer.node->LocalScale().y;
        prop.node->SetLocalPosition({(x - layer.node->LocalPosition().x) / layer.node->LocalScale().x, y, -0.001f});
    }
    MarkChanged();
}

} // namespace mibble::ui
