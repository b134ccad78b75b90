/*
 * Gives a scene what its screens need: pictures, typeface, kit, container, canvas and root
 * navigators. One component on the scene's root owns the drawing parts and the container, so they
 * live as long as that root. The scope decides whether the kit and navigators are bound in the
 * scene's container or in the project's. A display is required, so callers check for one first.
 */
#include "app/composition/ScreenNavigators.h"

#include "app/composition/App.h"
#include "engine/assets/Pictures.h"
#include "engine/render/Camera.h"
#include "engine/di/Container.h"
#include "engine/ports/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Canvas.h"
#include "platform/text/SdlFonts.h"
#include "ui/screens/RootNavigatorsInstaller.h"
#include "ui/screens/ScreenKit.h"
#include "ui/theme/Theme.h"

namespace mibble::app {

namespace {

// Owns what the scene's screens are drawn with, and the scene's container, on the scene's root.
class SceneScreens : public engine::Component {
public:
    SceneScreens(App& app, engine::Camera& camera, NavigatorScope scope)
        : pictures(*app.Ports().files, *app.Ports().images, app.Ports().display.get(), app.Options().packDir),
          face(std::make_shared<engine::Typeface>(fonts, (app.Options().packDir / ui::theme::type::Font).string())),
          kit{*app.Ports().display, camera, pictures, *app.Ports().files, face}, container(&app.Services(), "scene"),
          target(scope == NavigatorScope::Project ? app.Services() : container)
    {
        // Bound before the navigators are installed, so that it is in the same container when they
        // need it.
        target.BindInstance(kit);
    }

    // Members are built in the order declared here: fonts before the face that uses them, pictures
    // and face before the kit, and container before the reference that may point to it. Reordering
    // them would hand out objects not yet made.
    engine::Pictures pictures;
    platform::SdlFonts fonts;
    std::shared_ptr<engine::Typeface> face;
    ui::ScreenKit kit;
    engine::Container container;
    // Either the container above or the project's. In project scope the one above is still made,
    // but gets neither kit nor navigators.
    engine::Container& target;
};

} // namespace

engine::Node& AddScreenCanvas(App& app, engine::Scene& scene, engine::Camera& camera, NavigatorScope scope)
{
    auto& screens = scene.Root().Add<SceneScreens>(app, camera, scope);
    // The context is the scene's own container in both scopes, even when the navigators are bound
    // in the project's.
    scene.SetContext(&screens.container);
    auto& canvas = scene.Root().AddChild("Canvas").Add<engine::Canvas>(*app.Ports().display);
    canvas.SetReferenceResolution({1280, 720});
    // Over the scene's own camera.
    canvas.SetSortingOrder(camera.Depth());
    return canvas.GetNode();
}

engine::Container& InstallScreenNavigators(App& app, engine::Scene& scene, engine::Camera& camera, NavigatorScope scope)
{
    engine::Node& canvas = AddScreenCanvas(app, scene, camera, scope);
    // Finds the component that AddScreenCanvas has just put on the root, so the two calls cannot
    // be swapped.
    auto& target = scene.Root().Get<SceneScreens>()->target;
    ui::InstallRootNavigators(target, canvas);
    return target;
}

} // namespace mibble::app
