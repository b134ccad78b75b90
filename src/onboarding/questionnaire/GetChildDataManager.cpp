/*
 * Drives the questionnaire from one saved number, the index into kQueue. At -1 the parent is on
 * the start screen, 0 to 5 are the steps, and 6 or more means done. Start loads that number and
 * either finishes, resumes or waits for a button. The loop then shows the screen at the index,
 * waits for its answer and turns it into the next index. FinishState is the single way out and
 * runs its work once, whether the loop or the debug skip gets there.
 */
#include "onboarding/questionnaire/GetChildDataManager.h"

#include "engine/core/Log.h"
#include "navigation/stack/StackNavigator.h"
#include "onboarding/screens/QuestionnaireScreens.h"

namespace mibble::onboarding {

namespace {
// Follows the size of kQueue, now 6, so a new step also moves the finish line.
constexpr int kQueueLength = static_cast<int>(GetChildDataManager::kQueue.size());
}

GetChildDataManager::GetChildDataManager(
    services::saving::ISavingService& saving, analytics::IAnalyticsService& analytics, ChildDataDisplayer& displayer)
    : _saving(saving)
    , _analytics(analytics)
    , _displayer(displayer)
{
}

void GetChildDataManager::Start(std::function<void()> finishAction)
{
    _finishAction = std::move(finishAction);
    _analytics.TrackEvent("onboarding", "step_started", corvel::Params{{"question_id", "InfoOnBoarding"}});
    // Pushed even when resuming, so it lies beneath the steps and a parent who goes back past the
    // first one lands on it.
    auto& start = _displayer.ShowStartScreen();
    _startScreen = &start;
    _continue = start.OnContinue([this] { HandleStartButton(); });
    _maybeLater = start.OnMaybeLater([this] { HandleSetupLater(); });
    LoadCompleteScreenIndex();
    // A saved 6 ends at once, a saved 3 reopens the topics, and -1 starts no loop and leaves the
    // choice to the two buttons.
    if (CheckFinishState())
        FinishState();
    else if (_index->Item >= 0)
        RunLoop();
}

// The default of -1 is what keeps a first launch on the start screen, since 0 would count as a
// step in progress.
void GetChildDataManager::LoadCompleteScreenIndex()
{
    _index = &_saving.GetPackage<int>(InfoScreenSavingIndex, -1);
    _skipSaving = &_saving.GetPackage<bool>(SkipSaving, false);
    _skipName = &_saving.GetPackage<bool>(SkipName, false);
}

void GetChildDataManager::HandleStartButton()
{
    // A loop that is already running makes a second tap do nothing, so two loops never move the
    // same index.
    if (_finished || _loop.Count() > 0)
        return;
    _analytics.TrackEvent("onboarding", "step_completed", corvel::Params{{"question_id", "InfoOnBoarding"}, {"selected_opinion", "Start"}});
    _skipSaving->Item = false;
    SetIndex(0);
    RunLoop();
}

void GetChildDataManager::HandleSetupLater()
{
    if (_finished || _loop.Count() > 0)
        return;
    _analytics.TrackEvent("onboarding", "step_completed", corvel::Params{{"question_id", "InfoOnBoarding"}, {"selected_opinion", "SetupLater"}});
    _loop.Start(SetupLater());
}

engine::Task<> GetChildDataManager::SetupLater()
{
    _skipSaving->Item = true;
    _skipName->Item = false;
    // The position comes from the queue, not from the enum value: InputTopics is 4 in the enum but
    // stands at index 3.
    SetIndex(GetIndexScreen(OnBoardingScreenType::InputTopics));
    auto* screen = SelectScreen(OnBoardingScreenType::InputTopics);
    auto answer = co_await screen->GetAwaiter();
    if (answer == OnBoardingScreenAnswer::Back)
        co_return;
    SetIndex(_index->Item + 1);
    // Awaited inside this task instead of started through RunLoop, so the short route stays one
    // task in the scope and the button guards still hold.
    co_await HandleNextScreen();
}

void GetChildDataManager::RunLoop() { _loop.Start(HandleNextScreen()); }

engine::Task<> GetChildDataManager::HandleNextScreen()
{
    // Ends at either side of the queue: at 6 the questionnaire is finished, at -1 the parent is
    // back on the start screen.
    while (_index->Item >= 0 && _index->Item < kQueueLength) {
        auto type = kQueue.at(static_cast<std::size_t>(_index->Item));
        auto* screen = SelectScreen(type);
        auto answer = co_await screen->GetAwaiter();
        if (answer == OnBoardingScreenAnswer::Answer) {
            if (type == OnBoardingScreenType::InputName)
                _skipName->Item = false;
            SetIndex(_index->Item + 1);
        } else if (answer == OnBoardingScreenAnswer::Skip) {
            if (type == OnBoardingScreenType::InputName) {
                // Jumps from 0 to 3, past gender at 1 and birthday at 2. The flag lets a later
                // back retrace the same jump.
                SetIndex(GetIndexScreen(OnBoardingScreenType::InputTopics));
                _skipName->Item = true;
            } else {
                SetIndex(_index->Item + 1);
            }
        } else if (_skipName->Item && type == OnBoardingScreenType::InputTopics) {
            // Back from the topics has three outcomes: to the name at 0 if it was skipped, to the
            // start screen at -1 on the short route, otherwise to the birthday at 2.
            SetIndex(GetIndexScreen(OnBoardingScreenType::InputName));
        } else if (_skipSaving->Item && type == OnBoardingScreenType::InputTopics) {
            SetIndex(-1);
        } else {
            // One step back, so 2 becomes 1, and 0 becomes -1, which ends the loop.
            SetIndex(std::max(_index->Item - 1, -1));
        }
    }
    if (CheckFinishState())
        FinishState();
}

OnBoardingScreen* GetChildDataManager::SelectScreen(OnBoardingScreenType type)
{
    auto* screen = _displayer.SelectScreen(type);
    if (!screen)
        throw std::logic_error("the questionnaire has no screen for step " + std::string(engine::json::EnumName(type)));
    // Uses the index, so it must be set before this call. The name gives 1/6, the topics 4/6 and
    // the last step 1. The short route passes 0 instead.
    screen->SetupRelationship(_skipSaving->Item ? 0.0f : static_cast<float>(_index->Item + 1) / static_cast<float>(kQueueLength));
    return screen;
}

int GetChildDataManager::GetIndexScreen(OnBoardingScreenType type)
{
    for (int i = kQueueLength - 1; i >= 0; --i)
        if (kQueue.at(static_cast<std::size_t>(i)) == type)
            return i;
    return 0;
}

bool GetChildDataManager::CheckFinishState() const { return _index->Item >= kQueueLength; }

void GetChildDataManager::FinishState()
{
    if (_finished)
        return;
    _finished = true;
    _continue.Cancel();
    _maybeLater.Cancel();
    // At the normal end the start screen is on top; after the debug skip a screen may still stand above it.
    auto& navigator = _displayer.Navigator();
    if (InfoOnBoardingScreen* start = _startScreen.Get()) {
        // Stops at an empty stack as well, in case the start screen is no longer on it.
        while (navigator.StackSize() > 0 && navigator.Current() != start)
            navigator.Pop();
    }
    _displayer.CloseScreen();
    // Runs last, when the screens are popped and _finished is set, so a call back into the button
    // handlers or the skip returns at once.
    if (_finishAction)
        _finishAction();
}

void GetChildDataManager::SkipOnBoardingScreen()
{
    // Before Start there is no loaded index to move.
    if (_finished || !_index)
        return;
    // Saved as done, so the next Start goes straight to the finish.
    SetIndex(kQueueLength);
    // A loop waiting on a screen that is taken away would never resume.
    _loop.CancelAll();
    FinishState();
}

} // namespace mibble::onboarding
