#include "FirstRun.h"
#include "onboarding/questionnaire/GetChildDataManager.h"
#include "onboarding/quiz/QuizManager.h"

namespace mibble::testing {

namespace {

using services::profile::ProfileDataType;

int Count(const std::vector<Step>& steps, const std::string& question)
{
    return static_cast<int>(std::count_if(steps.begin(), steps.end(), [&](const Step& s) { return s.question == question; }));
}

} // namespace

TEST_F(FirstRun, DebugSkipsEndTheirStageOnceAndDoNothingAfterwards)
{
    Start();
    Until("InfoOnBoardingScreen");
    Run("play 1");
    Until("NameOnBoardingScreen");
    // Mid-questionnaire, the skip takes the showing screen and the start screen with it and starts the quiz.
    InScene<onboarding::GetChildDataManager>().SkipOnBoardingScreen();
    Until("QuizScreen");
    EXPECT_FALSE(Visible("NameOnBoardingScreen"));
    EXPECT_FALSE(Visible("InfoOnBoardingScreen"));
    // After the finish it does nothing: no screen is popped, no second quiz starts.
    InScene<onboarding::GetChildDataManager>().SkipOnBoardingScreen();
    Run("wait 1");
    EXPECT_TRUE(Visible("QuizScreen"));
    EXPECT_EQ(Count(Steps("step_started"), "Quiz_question_1"), 1);

    // Through the questions to the processing texts, where a skip stops them and goes on once.
    Run("play 1");
    Until("QuizProcessingScreen");
    InScene<onboarding::QuizManager>().SkipQuiz();
    Until("MicrophoneAccessScreen");
    InScene<onboarding::QuizManager>().SkipQuiz();
    Run("wait 4");
    EXPECT_TRUE(Visible("MicrophoneAccessScreen"));
    EXPECT_FALSE(Visible("QuizProcessingScreen"));
    EXPECT_EQ(Count(Steps("step_started"), "Microphone"), 1);
    EXPECT_TRUE(Saved<bool>(" QuizCompleted", false));
}

TEST_F(FirstRun, DeclinedPermissionsAreKeptAndScheduleNothing)
{
    Start();
    Until("InfoOnBoardingScreen");
    Run("play 9");
    Until("MicrophoneAccessScreen");
    Tap("NotNowButton");
    Until("ReminderScreen");
    Tap("NotNowButton");
    Until("MainMenuScreen");
    EXPECT_TRUE(HasStep({"microphone", "permission microphone", "not_accepted"}));
    EXPECT_TRUE(HasStep({"step_completed", "Microphone", "False"}));
    EXPECT_TRUE(HasStep({"step_completed", "Reminder", "False"}));
    EXPECT_TRUE(Saved<bool>("CompleteMicrophoneAccess", false));
    EXPECT_TRUE(Saved<bool>("ShowedReminderScreen", false));
    EXPECT_EQ(Timers(DataDir() / "units"), 0);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "permissions.json")) << "nothing was asked for";
}

TEST_F(FirstRun, RemindersAreSetOnceHoweverOftenTheParentPresses)
{
    Start();
    Until("InfoOnBoardingScreen");
    Run("play 10");
    Until("ReminderScreen");
    // Monday and Friday off: the other five days stay.
    Tap("MondayDay");
    Tap("FridayDay");
    // Set, and while the reminders are being set, Set and "Not now" again.
    Tap("SetButton", 0.25);
    Try("tap SetButton");
    Try("tap NotNowButton");
    Until("MainMenuScreen");
    // Written one a frame.
    Run("wait 0.5");
    EXPECT_EQ(Timers(DataDir() / "units"), 5);
    EXPECT_EQ(Count(Steps("step_completed"), "Reminder"), 1);
    EXPECT_EQ(Count(Steps("notifications"), "permission notifications"), 1);
}

TEST_F(FirstRun, LateScreensFollowTheirSwitchesAndTheirSavedFlags)
{
    Start(R"({"skipOnBoarding": true, "showMicroPermissionScreen": false, "showReminderScreen": false})");
    Until("MainMenuScreen");
    EXPECT_EQ(Steps("step_completed"), (std::vector<Step>{{"step_completed", "Microphone", "not_shown"}, {"step_completed", "Reminder", "not_shown"}}));
    EXPECT_TRUE(Saved<bool>("OnBoardingCompleted", false));
    EXPECT_EQ(Saved<int>("InfoScreenSavingIndex", -1), -1) << "the questionnaire never ran";

    // The microphone answered in an earlier run, the reminders not: only the reminders show.
    Start(R"({"skipOnBoarding": true})", "second");
    Until("MicrophoneAccessScreen");
    Tap("AllowButton");
    Until("ReminderScreen");
    EXPECT_TRUE(Saved<bool>("CompleteMicrophoneAccess", false));
    Quit();
    Start(R"({"skipOnBoarding": true})", "second");
    Until("ReminderScreen");
    EXPECT_TRUE(HasStep({"step_completed", "Microphone", "not_shown"}));
}

TEST_F(FirstRun, BirthdayResumedWithItsDateReportsThatDate)
{
    Start("", "data", "2026-03-10T09:00:00");
    Until("InfoOnBoardingScreen");
    Run("play 3");
    Until("BirthdayOnBoardingScreen");
    Tap("ContinueButton");
    Until("YearWheel");
    // Rolled far up, the wheels stop at today: this year, no month after March, no day after the tenth.
    DragUp("YearWheel", 600);
    DragUp("MonthWheel", 800);
    DragUp("DayWheel", 1500);
    Tap("DoneButton");
    EXPECT_EQ(Shown("DateText"), "10 March 2026");
    Quit();

    Start("", "data", "2026-03-10T09:00:00");
    Until("BirthdayOnBoardingScreen");
    Run("wait 0.5");
    Tap("ContinueButton");
    Until("TopicsOnBoardingScreen");
    EXPECT_TRUE(HasStep({"step_completed", "Birthday", "2026-03-10T00:00:00.000Z"}));
    EXPECT_EQ(Profile(ProfileDataType::Age), "0");
}

} // namespace mibble::testing
