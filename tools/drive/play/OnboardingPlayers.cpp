// The first run, played as a parent would: a name typed, a choice on every step, yes to the quiz and to both
// permissions. The closing and processing screens only need time.
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "play/Players.h"

namespace mibble::drive {

namespace {

// A press, then the time its punch takes before the button answers.
constexpr double kPress = 0.35;

// False when no item of that name is visible; no time passes then.
bool Press(Finger& finger, std::string_view name)
{
    const engine::VisibleItem* item = finger.Find(name);
    if (!item)
        return false;
    finger.Tap(*item);
    finger.Wait(kPress);
    return true;
}

// False both for a path that is not there and for a node that is switched off, so callers need not
// tell them apart.
bool Shows(const engine::Node& stage, std::string_view path)
{
    const engine::Node* node = stage.Find(path);
    return node && node->ActiveInHierarchy();
}

std::string TextOf(const engine::Node& stage, std::string_view path)
{
    const engine::Node* node = stage.Find(path);
    const auto* label = node ? node->Get<engine::Label>() : nullptr;
    return label ? label->Text() : "";
}

// Answers that there was nothing to do, which leaves it to the caller to let time pass.
bool Waits(Finger&, const engine::Node&) { return false; }

bool PlayName(Finger& finger, const engine::Node& stage)
{
    const engine::Node* field = stage.Find("Column/NameField");
    // The empty text marks the first step: the press comes before the typing because typed text
    // goes to the focused field. Once the field holds a name, later calls go on to the continue
    // button.
    if (field && field->Get<engine::TextField>()->Text().empty()) {
        if (!Press(finger, "NameField"))
            return false;
        finger.Type("Robin");
        return true;
    }
    return Press(finger, "ContinueButton");
}

bool PlayBirthday(Finger& finger, const engine::Node& stage)
{
    // An open picker is dealt with first; with it closed, the step is to continue.
    if (Shows(stage, "Column/DatePicker")) {
        // One year back on the year wheel, by a tap above its middle.
        if (const engine::VisibleItem* year = finger.Find("YearWheel")) {
            // A sixth of the height down: on a wheel 180 pixels high the tap lands 30 below its
            // top, while the middle is at 90.
            finger.Tap(year->rect.x + year->rect.width / 2.0f, year->rect.y + year->rect.height / 6.0f);
            finger.Wait(0.1);
        }
        return Press(finger, "DoneButton");
    }
    return Press(finger, "ContinueButton");
}

bool PlayTopics(Finger& finger, const engine::Node& stage)
{
    // The caption serves as the memory: while it reads "Skip" two topics are pressed, and with any
    // other text, or no label at all, the call continues. Only the second press decides the
    // result.
    if (TextOf(stage, "Column/ContinueButton/Caption") == "Skip") {
        Press(finger, "AnimalsTopic");
        return Press(finger, "ShapesTopic");
    }
    return Press(finger, "ContinueButton");
}

bool PlayQuiz(Finger& finger, const engine::Node& stage)
{
    // The quiz has two faces: with the answers segment showing, one answer is pressed, otherwise
    // yes.
    if (Shows(stage, "Column/Segment/FromAnswers"))
        return Press(finger, "From3");
    return Press(finger, "YesButton");
}

bool PlayReminder(Finger& finger, const engine::Node& stage)
{
    if (Shows(stage, "Column/TimePicker"))
        return Press(finger, "DoneButton");
    return Press(finger, "SetButton");
}

Player Pressing(std::string name)
{
    // The closure owns its copy of the name, since Press only takes a view of it.
    return [name = std::move(name)](Finger& finger, const engine::Node&) { return Press(finger, name); };
}

} // namespace

void AddOnboardingPlayers(PlayerTable& table)
{
    // Assignment replaces a player already in the table under the same name, where emplace would
    // keep the old one.
    table["InfoOnBoardingScreen"] = Pressing("ContinueButton");
    table["NameOnBoardingScreen"] = PlayName;
    table["GenderOnBoardingScreen"] = Pressing("GirlButton");
    table["BirthdayOnBoardingScreen"] = PlayBirthday;
    table["TopicsOnBoardingScreen"] = PlayTopics;
    table["WordOnBoardingScreen"] = Pressing("Word6to10Button");
    table["GettingDataScreen"] = Waits;
    table["QuizScreen"] = PlayQuiz;
    table["QuizProcessingScreen"] = Waits;
    table["MicrophoneAccessScreen"] = Pressing("AllowButton");
    table["ReminderScreen"] = PlayReminder;
}

} // namespace mibble::drive
