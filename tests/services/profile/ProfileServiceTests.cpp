/*
 * Checks that ProfileService keeps profile fields and quiz answers across restarts and turns the
 * answers into scores and expected scores for each category. The remote configuration, the
 * category list and the date come from fixture members that the service reads through callbacks,
 * so a test can change them between starts. QuizResults returns the scores and fills its argument
 * with the expectations.
 */
#include "../support/SavedData.h"
#include "services/profile/ProfileService.h"

#include <gtest/gtest.h>

using namespace mibble;
using namespace mibble::services::profile;
using namespace std::chrono;
using Scores = std::map<std::string, int>;

namespace {

struct ProfileServiceTest : ::testing::Test {
    // Passing false gives a service as it is before Bootstrap has run.
    std::unique_ptr<ProfileService> Start(bool bootstrap = true)
    {
        auto service = std::make_unique<ProfileService>(
            QuizRemoteConfig {
                [this] { return config; }, [this](const std::string& key) { return key == "quizQuestionCategorySet" ? categories : ""; } },
            *data.saving, [this] { return now; });
        if (bootstrap)
            service->Bootstrap();
        return service;
    }

    fixtures::SavedData data;
    std::string config = R"({"quizResultSectionData": {"titleText": "T", "resultText": "R", "expectedResultMultiplier": 1.5,
                             "userAnswerMultiplier": 1.0, "expectedResultInMonth": 2}})";
    // Hearing is listed twice on purpose: results must hold it once.
    std::string categories = R"([{"Category": "Hearing", "CorrectAnswer": true}, {"Category": "Play", "CorrectAnswer": false},
                                 {"Category": "Hearing", "CorrectAnswer": false}])";
    // The 31st is a hard day for month arithmetic: eleven months on there is no 31 February, and
    // the answer must still be February rather than March.
    local_seconds now = local_days { year { 2027 } / March / 31 } + hours { 23 };
};

} // namespace

TEST_F(ProfileServiceTest, ProfileStartsAsChildAndSurvivesARestart)
{
    auto early = Start(false);
    // Before Bootstrap even the name is unset and reads as "-". The default "Child" is filled in
    // by Bootstrap.
    EXPECT_EQ(early->GetProfileData(ProfileDataType::Name), "-");

    auto service = Start();
    EXPECT_EQ(service->GetProfileData(ProfileDataType::Name), "Child");
    EXPECT_EQ(service->GetProfileData(ProfileDataType::Age), "-");
    service->UpdateProfileData(ProfileDataType::Age, "3");
    service->UpdateProfileData(ProfileDataType::Gender, "");

    data.Restart();
    service = Start();
    EXPECT_EQ(service->GetProfileData(ProfileDataType::Age), "3");
    EXPECT_EQ(service->GetProfileData(ProfileDataType::Name), "Child");
    // A field set to an empty string stays empty after the restart, unlike WordsCount, which was
    // never set and reads "-".
    EXPECT_EQ(service->GetProfileData(ProfileDataType::Gender), "");
    EXPECT_EQ(service->GetProfileData(ProfileDataType::WordsCount), "-");
}

TEST_F(ProfileServiceTest, QuizScoresEachCategoryAgainstItsExpectation)
{
    auto service = Start();
    service->ProcessQuizCorrectAnswer("Hearing", { "Turns to a voice?", true });
    service->ProcessQuizCorrectAnswer("Hearing", { "Knows a song?", true });
    service->ProcessQuizCorrectAnswer("Hearing", { "Hears a whisper?", false });
    service->ProcessQuizCorrectAnswer("Play", { "Turns to a voice?", false }); // already answered elsewhere
    service->ProcessQuizCorrectAnswer("Play", { "Stacks blocks?", true });
    service->ProcessQuizCorrectAnswer("Play", { "Rolls a ball back?", false });
    service->ProcessQuizCorrectAnswer("Talking", { "Says mama?", false });

    data.Restart();
    service = Start();
    Scores expected;
    // Hearing has 2 of 3 right, 66.67 cut to 66. Play has 1 of 2, because the repeated question is
    // ignored; counting it would give 1 of 3, or 33. Talking is not in the category list but
    // appears since it was answered.
    EXPECT_EQ(service->QuizResults(expected), (Scores { { "Hearing", 66 }, { "Play", 50 }, { "Talking", 0 } }));
    // In single precision 1.5 x 66.666664 is exactly 100, so Hearing meets the cap rather than falling short of it.
    EXPECT_EQ(expected, (Scores { { "Hearing", 100 }, { "Play", 75 }, { "Talking", 30 } }));
}

TEST_F(ProfileServiceTest, QuizWithoutAnswersExpectsTheFloorForEveryCategory)
{
    // The stale entry must be gone afterwards, so QuizResults has to clear the map and not just
    // add to it.
    Scores expected { { "stale", 1 } };
    EXPECT_EQ(Start()->QuizResults(expected), (Scores { { "Hearing", 0 }, { "Play", 0 } }));
    EXPECT_EQ(expected, (Scores { { "Hearing", 30 }, { "Play", 30 } }));

    // Neither text can be parsed, so there are no categories until one is answered, and no
    // multipliers.
    config = "{";
    categories = "nonsense";
    auto service = Start();
    EXPECT_TRUE(service->QuizResults(expected).empty());
    service->ProcessQuizCorrectAnswer("Play", { "Stacks blocks?", true });
    // One right answer out of one would be 100 with the usual multiplier of 1.0. Without a
    // configuration it scores 0, and the expectation falls back to the floor.
    EXPECT_EQ(service->QuizResults(expected), (Scores { { "Play", 0 } }));
    EXPECT_EQ(expected, (Scores { { "Play", 30 } }));
}

TEST_F(ProfileServiceTest, ExpectedMonthIsAnEnglishCalendarMonthAway)
{
    auto service = Start();
    // Counted from March, with the year wrapping both ways: -3 goes back to December, and 25 is
    // two full years plus one month, so April.
    const std::pair<int, const char*> cases[] = { { 0, "March" }, { 2, "May" }, { -3, "December" }, { 11, "February" }, { 25, "April" } };
    for (const auto& [months, name] : cases)
        EXPECT_EQ(service->GetExpectedResultMonth(months), name) << months;
}

TEST(AnswerTypeConverter, OnlyYesAndNoCanBeCorrect)
{
    EXPECT_TRUE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::Yes, true));
    EXPECT_FALSE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::Yes, false));
    EXPECT_TRUE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::No, false));
    EXPECT_FALSE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::No, true));
    // Skip and Back are neither yes nor no, so they must not match the expected value they are
    // paired with here.
    EXPECT_FALSE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::Skip, true));
    EXPECT_FALSE(AnswerTypeConverter::AnswerCompare(QuizAnswerType::Back, false));
}
