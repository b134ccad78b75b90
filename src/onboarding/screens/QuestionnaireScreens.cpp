/*
 * Runs the questionnaire: screens wire their buttons and fields when enabled or set up, then turn
 * a press into a step event, in most cases a profile entry, and a close. The callbacks capture the
 * screen itself, so the screen holds their subscriptions. Answer handlers ask Closed() first, so a
 * press that arrives after closing gives no second answer. The start screen stands apart: it has
 * no step of its own, checks that it is on top and raises its listeners instead of closing.
 */
#include "onboarding/screens/QuestionnaireScreens.h"

#include "engine/tasks/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/TextField.h"
#include "navigation/stack/StackNavigator.h"
#include "onboarding/look/NameText.h"
#include "onboarding/widgets/Pickers.h"
#include "ui/components/AnimateButton.h"
#include "ui/theme/Theme.h"

#include <fmt/format.h>

namespace mibble::onboarding {

using namespace std::chrono;
using services::profile::ProfileDataType;
using ui::components::AnimateButton;
namespace colors = ui::theme::colors;

namespace {

constexpr const char* kDefaultName = "Child";

void SetButtonsActive(const std::vector<AnimateButton*>& buttons, bool active)
{
    for (auto* button : buttons)
        button->SetActiveButton(active);
}

// One press answers: while one button punches, none of its group can start a second answer.
template <typename Value>
std::vector<engine::Subscription> WireChoices(const ChoiceButtons<Value>& choices, std::function<void(Value)> answer)
{
    // Copied into the callbacks below, so they hold their own list of buttons and do not lean on
    // `choices` after this function returns.
    std::vector<AnimateButton*> all;
    for (auto& [button, value] : choices.buttons)
        all.push_back(button);
    // Two entries for each button, start and end: a pair of buttons gives four subscriptions. The
    // caller has to keep them and clears them once an answer is taken.
    std::vector<engine::Subscription> subscriptions;
    for (auto& [button, value] : choices.buttons) {
        subscriptions.push_back(button->OnAnimateStart([all] { SetButtonsActive(all, false); }));
        subscriptions.push_back(button->OnAnimateEnd([all, answer, value = value] {
            // The group is switched on again before the answer runs, so an answer that returns
            // early does not leave the buttons dead.
            SetButtonsActive(all, true);
            answer(value);
        }));
    }
    return subscriptions;
}

// Zero padding gives the fixed form that ParseIsoDate reads back: 7 March 2022 becomes 2022-03-07.
std::string IsoDate(year_month_day date)
{
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// Needs three numbers and a date that exists: "2022-03" stops after two and "2022-02-30" fails
// ok(), so both give nullopt. Text after the day is ignored.
std::optional<year_month_day> ParseIsoDate(const std::string& text)
{
    int y = 0;
    unsigned m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3)
        return std::nullopt;
    year_month_day date{year(y), month(m), day(d)};
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace

// Only an exact match counts: "Child" gives "your child", while "child" comes back unchanged.
std::string ShownName(const std::string& profileName) { return profileName == kDefaultName ? "your child" : profileName; }

// ---- Start screen

InfoOnBoardingScreen::InfoOnBoardingScreen(OnBoardingServices services, Parts parts)
    : _services(services)
    , _parts(parts)
{
}

// Either button may be absent from the parts, and then its action has no trigger. OnDisable
// cancels both subscriptions, so enabling the screen again wires each button once, not twice.
void InfoOnBoardingScreen::OnEnable()
{
    if (_parts.continueButton)
        _continueEnd = _parts.continueButton->OnAnimateEnd([this] { HandleContinue(); });
    if (_parts.maybeLater)
        _laterClick = _parts.maybeLater->OnClick([this] { HandleLater(); });
}

void InfoOnBoardingScreen::OnDisable()
{
    _continueEnd.Cancel();
    _laterClick.Cancel();
}

void InfoOnBoardingScreen::HandleContinue()
{
    // Only while it is the screen on top: a press that lands as a step is pushed starts nothing.
    if (_services.navigator.Current() != this)
        return;
    // The ended signal goes out before the listeners are told; HandleLater keeps the same order.
    _services.Ended("InfoOnBoardingScreen");
    _continue.Raise();
}

void InfoOnBoardingScreen::HandleLater()
{
    if (_services.navigator.Current() != this)
        return;
    _services.Ended("InfoOnBoardingScreen");
    _maybeLater.Raise();
    // These names repeat the ones the three steps give to the OnBoardingScreen constructor. Change
    // them together, or the events of one step end up under two ids.
    for (const char* step : {"Name", "Gender", "Birthday"})
        _services.StepCompleted(step, "Empty");
}

// ---- Name

NameOnBoardingScreen::NameOnBoardingScreen(OnBoardingServices services, Parts parts, Own own)
    : OnBoardingScreen(services, parts, "Name")
    , _own(own)
{
}

void NameOnBoardingScreen::SetupScreen()
{
    SetUpButtons();
    SetupChildNameText();
    _continueEnd = _own.continueButton->OnAnimateEnd([this] { HandleContinue(); });
    _own.input->SetCharacterLimit(kLongestName);
    // Run once by hand so the button matches the field before the first edit: an empty field
    // starts with the button inactive.
    HandleValueChange();
    _changed = _own.input->OnChanged([this](const std::string&) { HandleValueChange(); });
    // Enter on the keyboard is the same as Continue.
    _submitted = _own.input->OnSubmit([this](const std::string&) { HandleContinue(); });
    if (_own.events)
        _own.events->Focus(_own.input);
    SendStepStartedEvent();
}

void NameOnBoardingScreen::HandleValueChange()
{
    // Colours and press state follow this one test, so they change together.
    bool empty = _own.input->Text().empty();
    _own.continueImage->SetColor(empty ? colors::Track : colors::Plum);
    _own.continueText->SetColor(empty ? colors::Ink.WithAlpha(0.5f) : colors::White);
    _own.continueButton->SetActiveButton(!empty);
}

void NameOnBoardingScreen::HandleContinue()
{
    auto name = _own.input->Text();
    // Enter gets here without the button, so the button's inactive state does not stop an empty
    // name; this test does.
    if (name.empty() || Closed())
        return;
    // All three triggers are dropped before anything is written, so from here on neither Enter nor
    // the button leads back into this handler.
    _changed.Cancel();
    _submitted.Cancel();
    _continueEnd.Cancel();
    SetProfileData(ProfileDataType::Name, name);
    SendStepComplitedEvent(name);
    ContinueClose();
}

// Skipping the name also completes the gender and birthday steps as "Empty", while this step
// itself reports "skip".
void NameOnBoardingScreen::SkipHandler()
{
    SendStepComplitedEvent("skip");
    for (const char* step : {"Gender", "Birthday"})
        Services().StepCompleted(step, "Empty");
}

void NameOnBoardingScreen::BackHandler() { SendStepComplitedEvent("Back"); }

// ---- Gender

GenderOnBoardingScreen::GenderOnBoardingScreen(OnBoardingServices services, Parts parts, ChoiceButtons<GenderType> genders)
    : OnBoardingScreen(services, parts, "Gender")
    , _genders(std::move(genders))
{
}

void GenderOnBoardingScreen::SetupScreen()
{
    SetUpButtons();
    SetupChildNameText();
    // GenderType is spelled out because the compiler cannot deduce Value from a lambda passed as a
    // std::function.
    _subscriptions = WireChoices<GenderType>(_genders, [this](GenderType type) { HandleChoiceGender(type); });
    SendStepStartedEvent();
}

// The event carries the enum value, the profile its name as text.
void GenderOnBoardingScreen::HandleChoiceGender(GenderType type)
{
    if (Closed())
        return;
    _subscriptions.clear();
    SendStepComplitedEvent(corvel::Enum(type));
    SetProfileData(ProfileDataType::Gender, std::string(engine::json::EnumName(type)));
    ContinueClose();
}

void GenderOnBoardingScreen::SkipHandler() { SendStepComplitedEvent("skip"); }
void GenderOnBoardingScreen::BackHandler() { SendStepComplitedEvent("Back"); }

// ---- Birthday

BirthdayOnBoardingScreen::BirthdayOnBoardingScreen(
    OnBoardingServices services, Parts parts, Own own, services::saving::ISavingService& saving, year_month_day today)
    : OnBoardingScreen(services, parts, "Birthday")
    , _own(own)
    , _saving(saving)
    , _today(today)
{
}

void BirthdayOnBoardingScreen::SetupScreen()
{
    SetupChildNameText();
    // The label's own text is the pattern: it comes from the template with {0} in it and is
    // overwritten with the possessive form of the shown name.
    _own.infoText->SetText(WithName(_own.infoText->Text(), Possessive(ShownName(GetChildName()))));
    SetUpButtons();
    _continueEnd = _own.continueButton->OnAnimateEnd([this] { HandleContinue(); });
    _setDateEnd = _own.setDate->OnAnimateEnd([this] { OnDatePicker(); });
    // Moving the picker only previews a date in the label. It becomes the answer, and is saved,
    // when the picker closes.
    _pickerChange = _own.picker->OnChanged([this](year_month_day date) { _own.dateText->SetText(LongDate(date)); });
    _pickerClose = _own.picker->OnClosed([this](year_month_day date) {
        ShowDate(date);
        _dateTime = date;
        // The text is read back from the label, so ShowDate has to run first.
        _dateText->Item = _own.dateText->Text();
        _dateValue->Item = IsoDate(date);
    });
    _dateText = &_saving.GetPackage<std::string>(DateKey, "");
    _dateValue = &_saving.GetPackage<std::string>(BirthdayDateKey, "");
    // A stored date that parses is the answer at once, so on a resumed screen Continue works
    // without opening the picker.
    _dateTime = ParseIsoDate(_dateValue->Item);
    // A text saved without its date (by an older run) is shown again only with a date to stand for.
    if (_dateTime && !_dateText->Item.empty())
        ShowDate(*_dateTime);
    SendStepStartedEvent();
}

void BirthdayOnBoardingScreen::ShowDate(year_month_day date)
{
    _own.dateText->SetText(LongDate(date));
    _own.dateText->SetColor(colors::Ink);
    _own.buttonText->SetText("Continue");
}

// Opens on the date already chosen, if there is one. Otherwise, with today at 17 June 2025, it
// opens on 1 June 2023; the first exists in every month, so the start date is valid even when
// today is 29 February.
void BirthdayOnBoardingScreen::OnDatePicker()
{
    if (Closed() || _own.picker->IsOpen())
        return;
    // A first pick starts two years back: most children here are toddlers.
    _own.picker->Open(_dateTime.value_or(year_month_day{_today.year() - years(2), _today.month(), day(1)}));
}

void BirthdayOnBoardingScreen::HandleContinue()
{
    if (Closed())
        return;
    // Until a date is chosen the button stands in for the date field and opens the picker; nothing
    // is reported or closed.
    if (!_dateTime) {
        OnDatePicker();
        return;
    }
    SendStepComplitedEvent(corvel::DateValue{sys_days(*_dateTime)});
    // Age is counted up to the day given to the constructor and stored as text: born 20 June 2022,
    // with today 10 June 2025, gives "2".
    SetProfileData(ProfileDataType::Age, std::to_string(ChildAge(*_dateTime, _today)));
    ContinueClose();
}

// Takes the difference of the years and drops one if the birthday is still ahead. Born 29 February
// 2020, on 28 February 2021: age starts at 1, back is 28 February 2020, birth is later, so the
// result is 0. On 1 March 2021 back is 1 March 2020 and the 1 stands.
int BirthdayOnBoardingScreen::ChildAge(year_month_day birth, year_month_day today)
{
    int age = static_cast<int>(today.year()) - static_cast<int>(birth.year());
    // Today moved back by that many years, clamped to the month's end, as calendars do for 29 February.
    year_month_day back = (today.year() - years(age)) / today.month() / today.day();
    // Reached only when today is 29 February and the earlier year has none: 29 February 2024 less
    // 3 years becomes 28 February 2021.
    if (!back.ok())
        back = year_month_day_last(back.year(), month_day_last(back.month()));
    if (sys_days(birth) > sys_days(back))
        --age;
    return age;
}

void BirthdayOnBoardingScreen::SkipHandler() { SendStepComplitedEvent("skip"); }
void BirthdayOnBoardingScreen::BackHandler() { SendStepComplitedEvent("Back"); }

// ---- Topics

TopicsOnBoardingScreen::TopicsOnBoardingScreen(OnBoardingServices services, Parts parts, Own own)
    : OnBoardingScreen(services, parts, "Topic")
    , _own(std::move(own))
{
}

void TopicsOnBoardingScreen::SetupScreen()
{
    SetUpButtons();
    SetupChildNameText();
    _selectedTopic.clear();
    _subscriptions.push_back(_own.continueButton->OnAnimateEnd([this] { HandleContinue(); }));
    // Chips answer to the plain click, not to the end of the animation as Continue does. The index
    // is captured, so the order of the chips must not change after this.
    for (std::size_t i = 0; i < _own.chips.size(); ++i)
        if (auto* button = _own.chips[i].button->GetButton())
            _subscriptions.push_back(button->OnClick([this, i] { HandleTopicSelect(i); }));
    SendStepStartedEvent();
}

void TopicsOnBoardingScreen::HandleTopicSelect(std::size_t chip)
{
    auto& topic = _own.chips.at(chip);
    // A press toggles: Animals, Music, Animals leaves only Music selected. With nothing left the
    // button reads "Skip" again, matching what HandleContinue reports for an empty selection.
    auto found = std::find(_selectedTopic.begin(), _selectedTopic.end(), topic.type);
    bool selected = found == _selectedTopic.end();
    if (selected)
        _selectedTopic.push_back(topic.type);
    else
        _selectedTopic.erase(found);
    topic.plate->SetColor(selected ? colors::PlumDeep : colors::PlumTint);
    topic.text->SetColor(selected ? colors::White : colors::Ink);
    _own.buttonText->SetText(_selectedTopic.empty() ? "Skip" : "Continue");
}

void TopicsOnBoardingScreen::HandleContinue()
{
    if (Closed())
        return;
    _subscriptions.clear();
    ContinueClose();
    if (_selectedTopic.empty()) {
        SendStepComplitedEvent("Skip");
        return;
    }
    std::vector<corvel::PlainValue> topics;
    // Topics are listed in the order they were pressed, not in enum order.
    for (auto topic : _selectedTopic)
        topics.emplace_back(corvel::Enum(topic));
    SendStepComplitedEvent(corvel::List(topics));
}

void TopicsOnBoardingScreen::BackHandler() { SendStepComplitedEvent("Back"); }

// ---- Words

WordOnBoardingScreen::WordOnBoardingScreen(OnBoardingServices services, Parts parts, ChoiceButtons<WordCount> words)
    : OnBoardingScreen(services, parts, "Word")
    , _words(std::move(words))
{
}

void WordOnBoardingScreen::SetupScreen()
{
    SetUpButtons();
    SetupChildNameText();
    _subscriptions = WireChoices<WordCount>(_words, [this](WordCount count) { HandleChoiceWord(count); });
    SendStepStartedEvent();
}

// As with gender, the event carries the enum value, but the profile takes the text WordsCountText
// makes of it.
void WordOnBoardingScreen::HandleChoiceWord(WordCount count)
{
    if (Closed())
        return;
    _subscriptions.clear();
    SendStepComplitedEvent(corvel::Enum(count));
    SetProfileData(ProfileDataType::WordsCount, WordsCountText(count));
    ContinueClose();
}

void WordOnBoardingScreen::SkipHandler() { SendStepComplitedEvent("Can't tell"); }
void WordOnBoardingScreen::BackHandler() { SendStepComplitedEvent("Back"); }

// ---- Getting data

GettingDataScreen::GettingDataScreen(OnBoardingServices services, Parts parts, engine::Label& text)
    : OnBoardingScreen(services, parts, "GettingData")
    , _text(text)
{
}

const std::vector<std::string>& GettingDataScreen::Texts()
{
    static const std::vector<std::string> texts{"Analysing...", "Crunching your report...", "Writing tips for {0}..."};
    return texts;
}

// Wires no buttons: the task alone moves the screen on and closes it.
void GettingDataScreen::SetupScreen() { Tasks().Start(ShowTexts()); }

// The name is read once, before the first text. Holding `text` by reference across the wait is
// sound because Texts() returns a static list. Three texts at kTextTime of 1.0 make about three
// seconds before the close.
engine::Task<> GettingDataScreen::ShowTexts()
{
    auto name = ShownName(GetChildName());
    for (const auto& text : Texts()) {
        _text.SetText(WithName(text, name));
        co_await engine::Delay(kTextTime);
    }
    ContinueClose();
}

} // namespace mibble::onboarding
