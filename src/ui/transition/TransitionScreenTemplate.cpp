#include "ui/transition/TransitionScreenTemplate.h"

#include "engine/assets/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RectTransform.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"
#include "ui/theme/Sparkles.h"
#include "ui/theme/Theme.h"
#include "ui/transition/MiniGamesTransitionScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace mibble::ui::transition {

namespace {

constexpr const char* kWorld = "meadow";

engine::RectTransform& AddRect(engine::Node& parent, const char* name, glm::vec2 position, glm::vec2 size)
{
    auto& rect = parent.AddChild(name).Add<engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::ParticleSettings Sparkles(engine::Pictures& pictures)
{
    return theme::Sparkles(pictures, {.count = 28, .duration = 0.6, .lifetime = {0.6f, 1.1f}, .speed = {380, 620}, .size = {14, 28},
                                      .to = theme::colors::Coral, .endSize = 0.2f, .gravity = {0, -600}, .pixelsPerUnit = 2});
}

} // namespace

navigation::ScreenTemplate MakeTransitionScreenTemplate(engine::Engine& engine, const ScreenKit& kit, engine::IRandom& random)
{
    // The veil's pictures stay decoded for as long as the veil can be called, so raising it decodes nothing: the
    // frame a tapped tile raises it in is one the child sees. Made at start-up beside the loading screen, which lays
    // the same world and so finds it ready.
    struct Kept {
        std::vector<engine::SpriteRef> world;
        engine::SpriteRef disc, starEmpty, star;
        engine::ParticleSettings sparkles;
    };
    auto kept = std::make_shared<const Kept>(Kept{Backdrop::LoadPictures(kit.pictures, kWorld), kit.pictures.Load("art/ui/button-round", 2),
                                                  kit.pictures.Load("art/ui/star-empty", 2), kit.pictures.Load("art/ui/star", 2),
                                                  Sparkles(kit.pictures)});
    auto build = [&engine, &kit, &random, kept](engine::Node& parent, engine::Container&) -> MiniGamesTransitionScreen& {
        engine::Node& root = parent.AddChild("MiniGamesTransitionScreen");
        root.Add<engine::RectTransform>().Stretch();
        // The world the child came from and goes to, never a bare colour: it hides the scene being swapped.
        auto& veil = root.AddChild("Veil");
        veil.Add<engine::RectTransform>().Stretch();
        veil.Add<engine::Picture>().SetColor(theme::colors::Sky);
        AddBackdrop(veil, kit, kWorld);

        // Hidden until it has been fitted to the screen's height.
        auto& content = AddRect(root, "Content", {0, 20}, {420, 520});
        content.GetNode().SetActive(false);
        auto& disc = AddRect(content.GetNode(), "Disc", {0, 60}, {300, 316}).GetNode().Add<engine::Picture>();
        disc.SetSprite(kept->disc);
        disc.SetColor(theme::colors::Cream);
        auto& star = AddRect(content.GetNode(), "Star", {0, 68}, {190, 190}).GetNode().Add<engine::Picture>();
        star.SetAspect(engine::AspectMode::Preserve);
        auto& particles
            = AddRect(content.GetNode(), "Sparkles", {0, 68}, {10, 10}).GetNode().Add<engine::ParticleSystem>(random, kept->sparkles);
        auto& labelRect = AddRect(content.GetNode(), "Label", {0, -160}, {420, 90});
        auto& label = labelRect.GetNode().Add<engine::Label>(kit.face);
        label.SetFontSize(theme::type::Heading);
        label.SetColor(theme::colors::Ink);
        // As wide as the word with all its dots and flush left, so that the word stays still as they come.
        label.SetAlignment(engine::Alignment::Left);
        label.SetText(std::string(MiniGamesTransitionScreen::Loading) + "...");
        labelRect.SetSizeDelta({label.PreferredWidth(), 90});
        label.SetText(MiniGamesTransitionScreen::Loading);

        MiniGamesTransitionScreen::Parts parts{&label, &content, &star, kept->starEmpty, kept->star, &particles};
        return root.Add<MiniGamesTransitionScreen>(engine, std::move(parts));
    };
    return navigation::MakeScreenTemplate<MiniGamesTransitionScreen>("MiniGamesTransitionScreen", navigation::Poolable::No,
                                                                     std::move(build));
}

} // namespace mibble::ui::transition
