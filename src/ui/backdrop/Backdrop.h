// A layered scene behind a stage: sky or wall, far, middle and floor layers and props, fitted to any screen shape.
#pragma once
#include "engine/ports/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace mibble::engine {
class Camera;
class IDisplay;
class Node;
class Pictures;
} // namespace mibble::engine

namespace mibble::ui {

// Lays the layers and props of a scene file under its node, in the world units of `camera` (the scenes are drawn
// 720 reference pixels tall, one unit a hundred of them), and places them again when the screen changes shape.
class Backdrop : public engine::Component {
public:
    // Throws std::runtime_error when the scene file or one of its pictures is missing or broken.
    Backdrop(const engine::IDisplay& display, engine::Camera& camera, engine::Pictures& pictures, const std::string& scene);

    // Moves the repeating layers sideways by their share of `offset` world units.
    void Scroll(float offset);
    // Hides the props drawn from these pictures (by file name, like "sun"), so that a stage showing its own keeps
    // the scene without an echo of them. Their pictures stay held with the rest of the scene's.
    void HideProps(std::vector<std::string> names);

    // The files of every picture of a scene, as Pictures takes them, to decode them ahead. Throws as above.
    static std::vector<std::string> PictureFiles(const engine::Pictures& pictures, const std::string& scene);
    // Decodes every picture of a scene: a backdrop laid while they are held finds them ready. Throws as above.
    static std::vector<engine::SpriteRef> LoadPictures(engine::Pictures& pictures, const std::string& scene);

protected:
    void Awake() override;
    void LateUpdate(double) override;

private:
    struct Layer {
        engine::Node* node;
        float parallax;
        bool fill, repeat;
        float width;
    };
    struct Prop {
        engine::Node* node;
        std::string edge;
        float x, y;
        int layer;
    };
    void Place();
    void ShowProps();

    const engine::IDisplay& _display;
    engine::Camera& _camera;
    engine::Pictures& _pictures;
    std::string _scene;
    std::vector<Layer> _layers;
    std::vector<Prop> _props;
    engine::Size _placedFor{};
    float _scroll = 0;
    std::vector<std::string> _hidden;
};

} // namespace mibble::ui
