/*
 * Asks for two permissions, one screen each: the microphone, and notifications with days and a
 * time for reminders. Start fills in the texts and adds the listeners; a choice ends in Close,
 * which reports _status and takes the screen off the stack. _asking or _busy blocks a second
 * choice while a request is awaited, and _closed makes Close work once. OnDestroy hands _status to
 * whoever waits for the result.
 */
#include "onboarding/permission/PermissionScreens.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "onboarding/look/NameText.h"
#include "onboarding/screens/QuestionnaireScreens.h"
#include "onboarding/widgets/Pickers.h"
#include "services/notification/INotificationService.h"
#include "services/permissions/IPermissionService.h"
#include "services/profile/IProfileService.h"
#include "ui/components/AnimateButton.h"
#include "ui/theme/Theme.h"

namespace mibble::onboarding {

using services::notification::ReminderDayOfWeekFlag;
namespace colors = ui::theme::colors;

namespace {
const char* Status(bool granted) { return granted ? "accept" : "not_accepted"; }
} // namespace

// ---- Microphone

MicrophoneAccessScreen::MicrophoneAccessScreen(OnBoardingServices services, services::permissions::IPermissionService& permissions,
    services::saving::ISavingService& saving, Parts parts)
    : _services(services)
    , _permissions(permissions)
    , _saving(saving)
    , _parts(parts)
{
}

void MicrophoneAccessScreen::Start()
{
    // Both buttons go off when either one's animation starts, so a second choice cannot begin
    // before the first acts at the animation's end.
    for (auto* button : {_parts.continueButton, _parts.dontAllowButton})
        _listeners.push_back(button->OnAnimateStart([this] { SetButtonsActive(false); }));
    _listeners.push_back(_parts.continueButton->OnAnimateEnd([this] { Tasks().Start(OnContnueButtonClick()); }));
    _listeners.push_back(_parts.dontAllowButton->OnAnimateEnd([this] { OnDontAllowButtonClick(); }));
    auto name = ShownName(_services.profile.GetProfileData(services::profile::ProfileDataType::Name));
    // The name goes in as a possessive: "Ann" puts "Ann's" where the text has "{0}".
    _parts.assessText->SetText(WithName(ScreenText, Possessive(name)));
    _services.StepStarted("Microphone");
}

void MicrophoneAccessScreen::SetButtonsActive(bool active)
{
    _parts.continueButton->SetActiveButton(active);
    _parts.dontAllowButton->SetActiveButton(active);
}

engine::Task<> MicrophoneAccessScreen::OnContnueButtonClick()
{
    if (_asking || _closed)
        co_return;
    // Set before the await, so a second call during the request returns above instead of asking
    // twice.
    _asking = true;
    _status = co_await _permissions.TryGetPermission(services::permissions::PermissionType::Microphone);
    SetButtonsActive(true);
    Close();
}

// While a request is awaited its answer decides, so a refusal pressed then is ignored.
void MicrophoneAccessScreen::OnDontAllowButtonClick()
{
    if (_asking)
        return;
    SetButtonsActive(true);
    _status = false;
    Close();
}

void MicrophoneAccessScreen::Close()
{
    if (_closed)
        return;
    _closed = true;
    _listeners.clear();
    // The flag marks the step as done whether or not access was granted; _status carries the
    // answer.
    _saving.GetPackage<bool>(CompleteMicrophoneAccess, false).Item = true;
    _services.analytics.TrackEvent("permission", "microphone", corvel::Params{{"status", Status(_status)}});
    _services.StepCompleted("Microphone", _status);
    _services.PopIfTop(*this);
    _services.Ended("MicrophoneAccessScreen");
}

void MicrophoneAccessScreen::OnDestroy()
{
    _listeners.clear();
    // The result is given when the screen is destroyed, not in Close, so a waiter also gets an
    // answer if no choice was made.
    _permissionRequestTCS.SetResult(_status);
}

// ---- Reminders

ReminderScreen::ReminderScreen(OnBoardingServices services, services::saving::ISavingService& saving,
    services::notification::INotificationService& notifications, std::chrono::local_days today, Parts parts)
    : _services(services)
    , _saving(saving)
    , _notifications(notifications)
    , _today(today)
    , _parts(std::move(parts))
{
}

void ReminderScreen::Start()
{
    // Sets _selectedTime too, so confirming without opening the picker uses the default time.
    ShowTime(kDefaultTime);
    for (auto& day : _parts.dayButtons)
        ShowDay(day);
    _reminderPermissionShow = &_saving.GetPackage<bool>(ShowedReminderScreen, false);
    // Already answered in an earlier showing: closes before any listener is added or StepStarted
    // is sent.
    if (_reminderPermissionShow->Item) {
        Close();
        return;
    }
    _listeners.push_back(_parts.setButton->OnAnimateEnd([this] { Tasks().Start(OnSetButtonClick()); }));
    _listeners.push_back(_parts.selectTimeButton->OnAnimateEnd([this] { OnSelectTimeButtonClick(); }));
    _listeners.push_back(_parts.notNow->OnClick([this] {
        if (_busy)
            return;
        _reminderPermissionShow->Item = true;
        Close();
    }));
    // Keeps the index, which ChangeButton looks up again with a range check; a day without a
    // button gets no listener and keeps its state.
    for (std::size_t i = 0; i < _parts.dayButtons.size(); ++i)
        if (auto* button = _parts.dayButtons[i].button->GetButton())
            _listeners.push_back(button->OnClick([this, i] { ChangeButton(i); }));
    _listeners.push_back(_parts.picker->OnChanged([this](std::chrono::minutes time) { ShowTime(time); }));
    _listeners.push_back(_parts.picker->OnClosed([this](std::chrono::minutes time) { ShowTime(time); }));
    _services.StepStarted("Reminder");
}

void ReminderScreen::ShowTime(std::chrono::minutes time)
{
    _selectedTime = time;
    _parts.selectTimeText->SetText(ClockText(time));
}

void ReminderScreen::ShowDay(const DayButton& day)
{
    day.image->SetColor(day.activeDay ? colors::PlumDeep : colors::PlumTint);
    day.text->SetColor(day.activeDay ? colors::White : colors::Ink);
}

void ReminderScreen::ChangeButton(std::size_t index)
{
    auto& day = _parts.dayButtons.at(index);
    day.activeDay = !day.activeDay;
    ShowDay(day);
}

void ReminderScreen::OnSelectTimeButtonClick()
{
    if (!_busy)
        _parts.picker->Open(_selectedTime);
}

// Joins the flags of the active days, and gives None when no day is active.
ReminderDayOfWeekFlag ReminderScreen::GetDayFlag() const
{
    auto flags = ReminderDayOfWeekFlag::None;
    for (const auto& day : _parts.dayButtons)
        if (day.activeDay)
            flags = flags | day.flag;
    return flags;
}

engine::Task<> ReminderScreen::OnSetButtonClick()
{
    if (_busy || _closed)
        co_return;
    _busy = true;
    _parts.picker->Close();
    // Built before the await from what is chosen now. Today's midnight plus the selected minutes
    // gives the local time: 1110 minutes is 18:30 today.
    services::notification::ReminderData data{GetDayFlag(), std::chrono::local_seconds(_today) + _selectedTime};
    _status = co_await _notifications.RequestPermissions();
    if (_status)
        _notifications.CreateNotifications(data);
    // Set whether or not permission was given, as after "not now", so the next showing closes at
    // once.
    _reminderPermissionShow->Item = true;
    Close();
}

void ReminderScreen::Close()
{
    if (_closed)
        return;
    _closed = true;
    _listeners.clear();
    _services.analytics.TrackEvent("permission", "notifications", corvel::Params{{"status", Status(_status)}});
    _services.StepCompleted("Reminder", _status);
    _services.PopIfTop(*this);
    _services.Ended("ReminderScreen");
}

void ReminderScreen::OnDestroy()
{
    _listeners.clear();
    _permissionRequestTCS.SetResult(_status);
}

} // namespace mibble::onboarding
