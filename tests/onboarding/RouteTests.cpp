/*
 * Takes the whole app through the first run by several routes and checks what each leaves behind:
 * profile data, saved flags, logged steps and reminder timers. Start launches the app on a data
 * folder, Until waits for a screen, and Tap or Run acts on it; Quit followed by Start on the same
 * folder is how resuming is tested. Logged steps pile up over restarts within a test, as Start
 * does not clear them, so a check by position has to count from the first launch.
 */
#include "FirstRun.h"
#include "onboarding/questionnaire/GetChildDataManager.h"
#include "onboarding/quiz/QuizManager.h"

namespace mibble::testing {

namespace {

using services::profile::ProfileDataType;

// The steps logged for questions that are passed over. A route that skips all three compares the
// whole array; one that shows the name screen starts at the second entry.
const Step kEmpty[] = {{"step_completed", "Name", "Empty"}, {"step_completed", "Gender", "Empty"}, {"step_completed", "Birthday", "Empty"}};

// Gives the text after the first "OnCalendar=", which is 11 characters long, or an empty string
// when the file has no such line or cannot be opened.
std::string Calendar(const std::filesystem::path& timer)
{
    std::ifstream in(timer);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("OnCalendar="))
            return line.substr(11);
    return {};
}

} // namespace

TEST_F(FirstRun, FullRouteFillsTheProfileSchedulesTheWeekAndHandsOverToTheMenu)
{
    Start();
    Until("InfoOnBoardingScreen");
    Run("play 11");
    Until("MainMenuScreen");

    EXPECT_EQ(Profile(ProfileDataType::Name), "Robin");
    EXPECT_EQ(Profile(ProfileDataType::Gender), "Girl");
    // The player takes the year before the one the picker opens at: 1 January 2023, on 31 January 2026.
    EXPECT_EQ(Profile(ProfileDataType::Age), "3");
    EXPECT_EQ(Profile(ProfileDataType::WordsCount), "6-10");
    // The blank before QuizCompleted is part of the key; without it a different entry would be
    // looked up.
    for (const char* flag : {"OnBoardingCompleted", " QuizCompleted", "CompleteMicrophoneAccess", "ShowedReminderScreen", "notificationPermission"})
        EXPECT_TRUE(Saved<bool>(flag, false)) << flag;
    EXPECT_EQ(Saved<int>("InfoScreenSavingIndex", -1), 6);

    std::vector<std::string> answered;
    for (auto& step : Steps("step_completed"))
        answered.push_back(step.question + "=" + step.option);
    EXPECT_EQ(answered, (std::vector<std::string>{"InfoOnBoarding=Start", "Name=Robin", "Gender=Girl", "Birthday=2023-01-01T00:00:00.000Z",
                            "Topic=[4,8]", "Word=Word6to10", "Quiz_question_1=Yes", "Quiz_question_2=Yes", "Quiz_question_3=Yes",
                            "Quiz_question_4=Yes", "Quiz_question_5=Yes", "Quiz_question_6=Yes", "Quiz_question_7=FamilyOrFriends",
                            "Microphone=True", "Reminder=True"}));
    EXPECT_TRUE(HasStep({"microphone", "permission microphone", "accept"}));
    EXPECT_TRUE(HasStep({"notifications", "permission notifications", "accept"}));

    // One reminder for each day of the coming week at the default time; today's evening is still to come.
    std::vector<std::string> dates;
    for (auto& entry : std::filesystem::directory_iterator(DataDir() / "units"))
        if (entry.path().extension() == ".timer")
            dates.push_back(Calendar(entry.path()));
    // Directory order is not fixed, so the dates are sorted; written year first, they sort as text
    // in time order.
    std::sort(dates.begin(), dates.end());
    EXPECT_EQ(dates, (std::vector<std::string>{"2026-01-31 19:00:00", "2026-02-01 19:00:00", "2026-02-02 19:00:00", "2026-02-03 19:00:00",
                         "2026-02-04 19:00:00", "2026-02-05 19:00:00", "2026-02-06 19:00:00"}));

    // A second start goes straight to the menu, and cancels what the first one scheduled.
    Quit();
    Start();
    Until("MainMenuScreen");
    EXPECT_FALSE(Visible("InfoOnBoardingScreen"));
    EXPECT_EQ(Run("wait 0.1")["scene"], "Main");
    EXPECT_EQ(Timers(DataDir() / "units"), 0);
}

TEST_F(FirstRun, LaterRouteTakesTheShortWayWithoutProgressAndBackReturnsToTheStart)
{
    Start();
    Until("InfoOnBoardingScreen");
    Tap("SetupLaterButton");
    Until("TopicsOnBoardingScreen");
    EXPECT_FALSE(Visible("Progress")) << "the short route shows no progress";
    Tap("BackButton");
    EXPECT_FALSE(Visible("TopicsOnBoardingScreen"));
    EXPECT_TRUE(Visible("InfoOnBoardingScreen"));
    EXPECT_EQ(Saved<int>("InfoScreenSavingIndex", -1), 3);

    Tap("SetupLaterButton");
    Until("TopicsOnBoardingScreen");
    Run("play 7");
    Until("MainMenuScreen");
    EXPECT_EQ(Profile(ProfileDataType::Name), "Child");
    EXPECT_EQ(Profile(ProfileDataType::Age), "-");
    EXPECT_EQ(Profile(ProfileDataType::WordsCount), "6-10");

    auto steps = Steps("step_completed");
    // Guards the fixed positions read below, up to 9. Entries 1 to 3 are the questions passed over
    // on the first try, 4 is the Back, 5 the second press of "later" and 9 the topics finally
    // chosen.
    ASSERT_GE(steps.size(), 10u);
    EXPECT_EQ(steps[0], (Step{"step_completed", "InfoOnBoarding", "SetupLater"}));
    EXPECT_TRUE(std::equal(std::begin(kEmpty), std::end(kEmpty), steps.begin() + 1));
    EXPECT_EQ(steps[4], (Step{"step_completed", "Topic", "Back"}));
    EXPECT_EQ(steps[5], (Step{"step_completed", "InfoOnBoarding", "SetupLater"}));
    EXPECT_EQ(steps[9], (Step{"step_completed", "Topic", "[4,8]"}));
}

TEST_F(FirstRun, SkippedNameLeavesOutGenderAndBirthdayAndBacksRetraceTheWay)
{
    Start();
    Until("InfoOnBoardingScreen");
    Tap("ContinueButton");
    Until("NameOnBoardingScreen");
    Tap("SkipButton");
    Until("TopicsOnBoardingScreen");
    EXPECT_FALSE(Visible("GenderOnBoardingScreen"));
    EXPECT_EQ(Saved<bool>("SkipName", false), true);
    auto steps = Steps("step_completed");
    // Start screen, name, gender and birthday make four steps. The name has its own "skip" entry,
    // so the comparison with kEmpty leaves out its first element.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1], (Step{"step_completed", "Name", "skip"}));
    EXPECT_TRUE(std::equal(std::begin(kEmpty) + 1, std::end(kEmpty), steps.begin() + 2));

    // Back from the topics returns to the name, which, answered, goes on to the gender.
    Tap("BackButton");
    Until("NameOnBoardingScreen");
    EXPECT_FALSE(Visible("TopicsOnBoardingScreen"));
    Tap("NameField");
    Run("type Ann");
    Tap("ContinueButton");
    Until("GenderOnBoardingScreen");
    // The default passed in is the opposite of what is expected, so a flag that was not saved
    // fails the check; the 0 given for the index below works the same way.
    EXPECT_FALSE(Saved<bool>("SkipName", true));
    EXPECT_EQ(Profile(ProfileDataType::Name), "Ann");

    // Back, back: the name, then the start screen, which starts again at the name.
    Tap("BackButton");
    Until("NameOnBoardingScreen");
    Tap("BackButton");
    EXPECT_FALSE(Visible("NameOnBoardingScreen"));
    EXPECT_EQ(Saved<int>("InfoScreenSavingIndex", 0), -1);
    Tap("ContinueButton");
    Until("NameOnBoardingScreen");
    EXPECT_TRUE(HasStep({"step_completed", "Gender", "Back"}));
    EXPECT_TRUE(HasStep({"step_completed", "Name", "Back"}));
}

TEST_F(FirstRun, QuittingOnAnyScreenResumesThere)
{
    Start();
    Until("InfoOnBoardingScreen");
    Quit();
    Start();
    Until("InfoOnBoardingScreen");
    // Each round goes on from the state the restart resumed, so the screens have to be listed in
    // the order of the route. The microphone screen takes two play steps from the quiz, the others
    // one each.
    for (const char* screen : {"NameOnBoardingScreen", "GenderOnBoardingScreen", "BirthdayOnBoardingScreen", "TopicsOnBoardingScreen",
             "WordOnBoardingScreen", "GettingDataScreen", "QuizScreen", "MicrophoneAccessScreen", "ReminderScreen"}) {
        Run(std::string("play ") + (std::string(screen) == "MicrophoneAccessScreen" ? "2" : "1"));
        Until(screen);
        Quit();
        Start();
        Until(screen);
        EXPECT_FALSE(Visible("MainMenuScreen")) << screen;
    }
    Run("play 1");
    Until("MainMenuScreen");
    EXPECT_TRUE(Saved<bool>("OnBoardingCompleted", false));
}

TEST_F(FirstRun, QuizResumesOnItsQuestionAndForgetsNoAnswerGoingBack)
{
    Start();
    Until("InfoOnBoardingScreen");
    Run("play 7");
    Until("QuizScreen");
    Run("wait 0.5");
    Tap("YesButton");
    Tap("NoButton");
    // Counted from 0, Yes and No have led to index 2; Back goes to 1, and the No below leads to 2
    // again, the index expected after the restart.
    Tap("BackButton");
    // Back on the second question: its page is left with "Back", and the first page shows again.
    EXPECT_TRUE(HasStep({"step_completed", "Quiz_question_3", "Back"}));
    Run("wait 0.5");
    Tap("NoButton");
    Quit();
    Start();
    Until("QuizScreen");
    Run("wait 0.5");
    EXPECT_EQ(Shown("Question"), "Does Robin like to play peekaboo?");
    // InScene looks the manager up in the scene loaded now; one fetched before Quit would belong
    // to the app that is gone.
    EXPECT_EQ(InScene<onboarding::QuizManager>().CurrentIndex(), 2);
    auto saved = Saved<onboarding::QuizData>("QuizData", {});
    EXPECT_EQ(saved.LastIndex, 2);
    // Stops the test before the elements are read if their number is wrong.
    ASSERT_EQ(saved.DataElements.size(), 2u);
    EXPECT_EQ(saved.DataElements[0].QuestionIndex, 1);
    EXPECT_EQ(saved.DataElements[0].Answer, static_cast<int>(onboarding::QuizAnswerType::Back));
    EXPECT_EQ(saved.DataElements[1].Answer, static_cast<int>(onboarding::QuizAnswerType::No));
}

TEST_F(FirstRun, NamesShowAsTypedWhateverTheyHold)
{
    const std::string kNames[] = {"Зоя Ζωή", "Maximiliana Josephine Alexandra Hills", "{0}{1} 100% %s {}"};
    int run = 0;
    // Each name gets a folder of its own, since a start on a used one would resume past the name
    // screen. The third name would come out changed if it were filled in twice or read as a
    // format: its title has to be "Is {0}{1} 100% %s {} a boy or a girl?".
    for (const auto& name : kNames) {
        Start("", "names" + std::to_string(run++));
        Until("InfoOnBoardingScreen");
        Tap("ContinueButton");
        Until("NameOnBoardingScreen");
        Tap("NameField");
        Run("type " + name);
        Tap("ContinueButton");
        Until("GenderOnBoardingScreen");
        EXPECT_EQ(Shown("Title"), "Is " + name + " a boy or a girl?");
        EXPECT_EQ(Profile(ProfileDataType::Name), name);
        Tap("GirlButton");
        Until("BirthdayOnBoardingScreen");
        EXPECT_EQ(Shown("Info"), "Knowing " + name + "'s age helps Mibble choose games that fit.");
    }
}

} // namespace mibble::testing
