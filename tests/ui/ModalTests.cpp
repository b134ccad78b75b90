/*
 * Checks modals from their place in a queue navigator to their animations and close buttons. The
 * fixture registers one template for each screen type, and Enqueue builds the screen through that
 * template's function. Only the front of the queue is shown; Dequeue, called directly or by a
 * press on a close button, brings in the next. Animations advance with frames, so a test steps far
 * enough to catch a modal part way or at rest.
 */
#include "../engine/UiFixture.h"

#include "ui/screens/modals/BlurredBackground.h"
#include "ui/screens/modals/DefaultModal.h"
#include "ui/screens/modals/LoaderAlert.h"

#include "navigation/installers/NavigatorInstallers.h"
#include "navigation/queue/QueueNavigator.h"

#include "engine/di/Container.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Picture.h"

#include <gtest/gtest.h>

namespace mibble::ui {
namespace {

using namespace engine;

struct Popup : DefaultModal {
    using DefaultModal::DefaultModal;
};
// A type of its own, because the navigator picks a template by screen type and this one is built
// with LowerModal::Yes.
struct LowerPopup : Popup {
    using Popup::Popup;
};

// A popup with a veil and one close button in its middle.
template <typename T> T& BuildPopup(Node& parent, Container& container, LowerModal lower)
{
    auto& root = parent.AddChild("Modal").Add<RectTransform>();
    root.Stretch();
    auto& modal = root.GetNode().Add<T>(container.Resolve<TweenRunner>());
    auto& veil = root.GetNode().AddChild("Veil").Add<RectTransform>();
    veil.Stretch();
    auto& veilPicture = veil.GetNode().Add<Picture>();
    veilPicture.SetColor(Color::Hex(0x3A3160, 0.35f));
    auto& background = veil.GetNode().Add<BlurredBackground>(container.Resolve<TweenRunner>(), veilPicture, InitiallyShown::No);
    auto& popup = root.GetNode().AddChild("Popup").Add<RectTransform>();
    popup.SetSizeDelta({400, 300});
    auto& group = popup.GetNode().Add<CanvasGroup>();
    // The group starts transparent, so the popup is not seen before its fade begins.
    group.SetAlpha(0);
    auto& close = popup.GetNode().AddChild("Close").Add<RectTransform>();
    close.SetSizeDelta({120, 120});
    close.GetNode().Add<Picture>();
    auto& button = close.GetNode().Add<Button>();
    modal.Construct({popup, group, &background, lower, {&button}});
    return modal;
}

class ModalTest : public ::testing::Test, public testing::UiWorld {
protected:
    ModalTest()
    {
        // The popup builders resolve the runner from this container, so it must be bound before a
        // screen is enqueued.
        container.BindInstance(tweens);
        auto popup = [](Node& parent, Container& c) -> Popup& { return BuildPopup<Popup>(parent, c, LowerModal::No); };
        auto lower = [](Node& parent, Container& c) -> LowerPopup& { return BuildPopup<LowerPopup>(parent, c, LowerModal::Yes); };
        auto spinner = [](Node& parent, Container&) -> LoaderAlert& {
            auto& alert = parent.AddChild("Loader").Add<LoaderAlert>();
            alert.Construct(alert.GetNode().AddChild("Spinner"));
            return alert;
        };
        nav = &navigation::InstallQueueNavigator(container, navigation::kRootAlertsNavigator, Root().AddChild("Alerts"),
                                                 {navigation::MakeScreenTemplate<Popup>("Popup", navigation::Poolable::No, popup),
                                                  navigation::MakeScreenTemplate<LowerPopup>("Lower", navigation::Poolable::No, lower),
                                                  navigation::MakeScreenTemplate<LoaderAlert>("Loader", navigation::Poolable::No, spinner)});
    }
    static RectTransform& PopupOf(DefaultModal& modal) { return *modal.GetNode().Find("Popup")->Get<RectTransform>(); }
    // Seconds until the awaited flag turns true, in frames.
    double Until(const bool& flag, double limit = 2)
    {
        // The limit ends the loop when the flag never turns true; the returned time is then at
        // least the limit and fails the caller's comparison.
        double t = 0;
        while (!flag && t < limit)
            Frame(), t += kFrame;
        return t;
    }
    void TapCloseOf(DefaultModal& modal)
    {
        // The press goes through real screen coordinates, so it lands on whatever is at the
        // button's centre at that moment.
        PixelRect r = OnScreen(*modal.GetNode().Find("Popup/Close")->Get<RectTransform>());
        Tap(float(r.x + r.width / 2), float(r.y + r.height / 2));
    }

    TweenRunner tweens;
    // Declared after the runner, so it is destroyed first and no frame can update a runner that is
    // gone.
    Subscription tweening = engine.OnFrame(FramePhase::Update, [this](double dt) { tweens.Update(dt); });
    Container container;
    navigation::QueueNavigator* nav = nullptr;
};

TEST_F(ModalTest, AppearsFromBelowAndCompletesWithTheFade)
{
    auto& modal = nav->Enqueue<Popup>();
    EXPECT_FLOAT_EQ(PopupOf(modal).AnchoredPosition().y, DefaultModal::VERTICAL_DISPLACE);
    bool done = false;
    modal.OnAppear([&done] { done = true; });
    const double took = Until(done);
    // The fade outlasts the move, and completion waits for the longer of the two; finishing with
    // the move would fail here.
    EXPECT_GT(took, DefaultModal::kMoveSeconds + kFrame);
    EXPECT_NEAR(took, DefaultModal::kFadeSeconds, 2 * kFrame);
    EXPECT_FLOAT_EQ(PopupOf(modal).AnchoredPosition().y, 0);

    // The lower popup waits behind the first until Dequeue and comes to rest at its own offset
    // rather than at 0.
    auto& lower = nav->Enqueue<LowerPopup>();
    nav->Dequeue();
    Frame(40);
    EXPECT_FLOAT_EQ(PopupOf(lower).AnchoredPosition().y, DefaultModal::LOWER_MODAL_OFFSET);
}

TEST_F(ModalTest, APressDuringTheFadeOutDoesNotDequeueAgain)
{
    auto& first = nav->Enqueue<Popup>();
    auto& second = nav->Enqueue<Popup>();
    auto& third = nav->Enqueue<Popup>();
    Frame(40);
    TapCloseOf(first);
    EXPECT_EQ(nav->Current(), &second);
    // The first is still fading where it was pressed; the second is coming in over it.
    TapCloseOf(first);
    // Calling the handler directly skips hit testing, so the modal itself must ignore a second
    // close. Otherwise the second popup would be dequeued as well and the queue would hold 1
    // instead of 2.
    first.HandleCloseButtonClick();
    EXPECT_EQ(nav->Current(), &second);
    EXPECT_EQ(nav->QueueSize(), 2u);
    Frame(40);
    TapCloseOf(second);
    EXPECT_EQ(nav->Current(), &third);
}

TEST_F(ModalTest, TheVeilComesAndGoesWithItsModal)
{
    auto& modal = nav->Enqueue<Popup>();
    auto* veil = modal.GetNode().Find("Veil")->Get<Picture>();
    auto* background = modal.GetNode().Find("Veil")->Get<BlurredBackground>();
    Frame(40);
    EXPECT_NEAR(veil->GetColor().r, background->TargetColor().r, 1e-4);
    EXPECT_NEAR(veil->GetColor().a, background->TargetColor().a, 1e-4);
    nav->Dequeue();
    Frame(15);
    EXPECT_LT(veil->GetColor().a, background->TargetColor().a);
    // An explicit Hide during the fade-out takes over from it, completes within ten frames and
    // leaves alpha at exactly 0.
    auto hidden = background->Hide(0.1);
    Frame(10);
    EXPECT_TRUE(hidden.Done());
    EXPECT_EQ(veil->GetColor().a, 0);
}

TEST_F(ModalTest, TheLoaderSpinsOnlyWhileShown)
{
    // The popup in front keeps the loader waiting, so its spinner must not turn for the first 30
    // frames. Once shown, 30 frames bring it to about -180, or 6 degrees a frame.
    nav->Enqueue<Popup>();
    auto& loader = nav->Enqueue<LoaderAlert>();
    Node& spinner = *loader.GetNode().Find("Spinner");
    Frame(30);
    EXPECT_EQ(spinner.LocalRotation().z, 0);
    nav->Dequeue();
    Frame(30);
    EXPECT_NEAR(spinner.LocalRotation().z, -180, 1);
}

} // namespace
} // namespace mibble::ui
