/*
 * Fills the scene's container with what the first run needs and starts it. InstallOnBoardingScene
 * makes the area under the canvas, keeps the shared pictures loaded, installs the stack navigator
 * with the screen templates, then binds the questionnaire, the quiz and the sequence that joins
 * them. Only then does it resolve and initialize the two objects that begin the work, so the
 * bindings must come first.
 */
#include "onboarding/OnBoardingScene.h"

#include "engine/di/Container.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/stack/StackNavigator.h"
#include "onboarding/look/OnBoardingParts.h"
#include "onboarding/permission/PermissionTemplates.h"
#include "onboarding/questionnaire/GetChildDataManager.h"
#include "onboarding/quiz/QuizManager.h"
#include "onboarding/quiz/QuizTemplates.h"
#include "onboarding/screens/QuestionnaireTemplates.h"
#include "onboarding/sequence/OnBoardingManager.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/saving/ISavingService.h"
#include "ui/backdrop/Backdrop.h"
#include "ui/screens/ScreenKit.h"
#include "ui/screens/ScreenParts.h"

namespace mibble::onboarding {

using services::remote_config::IRemoteConfigService;
using services::saving::ISavingService;

namespace {

// Keeps the meadow and Mibble decoded for the scene's life: a screen built after the one before it has gone (the
// microphone's, after the quiz) would otherwise decode them again in view.
class KeptPictures final : public engine::Component {
public:
    explicit KeptPictures(std::vector<engine::SpriteRef> pictures) : _pictures(std::move(pictures)) {}

private:
    std::vector<engine::SpriteRef> _pictures;
};

// The questionnaire's templates come first, then the quiz's and the permission screens', copied
// into one list because the navigator is installed with a single one.
std::vector<navigation::ScreenTemplate> AllTemplates()
{
    auto templates = QuestionnaireTemplates();
    for (auto&& more : {QuizTemplates(), PermissionTemplates()})
        templates.insert(templates.end(), more.begin(), more.end());
    return templates;
}

void InstallQuestionnaire(engine::Container& scene)
{
    scene.BindSingle<ChildDataDisplayer>([](engine::Container& c) {
        // The same key as the navigator is installed under below, so the displayer gets the
        // onboarding's own stack.
        return new ChildDataDisplayer(c.Resolve<navigation::StackNavigator>(kOnBoardingStackNavigator, "ChildDataDisplayer"));
    });
    scene.BindSingle<GetChildDataManager>([](engine::Container& c) {
        constexpr const char* asker = "GetChildDataManager";
        return new GetChildDataManager(
            c.Resolve<ISavingService>({}, asker), c.Resolve<analytics::IAnalyticsService>({}, asker), c.Resolve<ChildDataDisplayer>({}, asker));
    });
}

void InstallQuiz(engine::Container& scene)
{
    scene.BindSingle<QuizContainer>([](engine::Container&) { return new QuizContainer(QuizContainer::Default()); });
    scene.BindSingle<QuizDataSaver>([](engine::Container& c) { return new QuizDataSaver(c.Resolve<ISavingService>({}, "QuizDataSaver")); });
    // Takes the single QuizContainer and QuizDataSaver bound above; the saver is therefore the one
    // that InstallOnBoardingScene initializes.
    scene.BindSingle<QuizManager>([](engine::Container& c) {
        constexpr const char* asker = "QuizManager";
        return new QuizManager(ResolveServices(c, asker), c.Resolve<IRemoteConfigService>({}, asker), c.Resolve<QuizContainer>({}, asker),
            c.Resolve<QuizDataSaver>({}, asker), c.Resolve<ISavingService>({}, asker));
    });
}

void InstallSequence(engine::Container& scene)
{
    // Joins the questionnaire and the quiz, so both must be installed before this is resolved.
    scene.BindSingle<OnBoardingManager>([](engine::Container& c) {
        constexpr const char* asker = "OnBoardingManager";
        return new OnBoardingManager(ResolveServices(c, asker), c.Resolve<ISavingService>({}, asker), c.Resolve<GetChildDataManager>({}, asker),
            c.Resolve<QuizManager>({}, asker), c.Resolve<IRemoteConfigService>({}, asker));
    });
}

} // namespace

void InstallOnBoardingScene(engine::Container& scene, engine::Scene& world)
{
    // The world must have a node "Canvas", as the result of Find is used directly.
    auto& area = ui::AddFill(*world.Root().Find("Canvas"), "OnBoarding").GetNode();
    // Under the loading screen and the alerts.
    area.SetSiblingIndex(0);
    // Nothing here has bound the kit, so it must be resolvable from the container before this
    // call.
    auto& kit = scene.Resolve<ui::ScreenKit>({}, "OnBoardingScene");
    auto kept = ui::Backdrop::LoadPictures(kit.pictures, kScreenBackdrop);
    auto mibble = ui::LoadMibblePictures(kit);
    kept.insert(kept.end(), mibble.begin(), mibble.end());
    // The component holds the references, so the pictures are kept as long as the area is.
    area.Add<KeptPictures>(std::move(kept));
    navigation::InstallStackNavigator(scene, kOnBoardingStackNavigator, area, AllTemplates());
    InstallQuestionnaire(scene);
    InstallQuiz(scene);
    InstallSequence(scene);
    // The quiz's saved position is read before the sequence may resume straight into the quiz.
    scene.Resolve<QuizDataSaver>().Initialize();
    // Last, since it resolves the managers bound above and may put up the first screen at once.
    scene.Resolve<OnBoardingManager>().Initialize();
}

} // namespace mibble::onboarding
