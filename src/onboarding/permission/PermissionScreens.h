// The two late screens of the onboarding: the microphone (why the speech games need it, then the request) and
// the reminders (a time of day and weekdays, then one reminder for each chosen day of the coming week). Each
// closes once, saves that it was shown, and gives whether its permission was granted when it is gone.
#pragma once
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "navigation/stack/StackScreen.h"
#include "onboarding/screens/OnBoardingServices.h"
#include "services/notification/ReminderData.h"
#include "services/saving/ISavingService.h"

#include <chrono>
#include <vector>

namespace mibble::engine {
class Button;
class Label;
class Picture;
} // namespace mibble::engine
namespace mibble::services::permissions {
class IPermissionService;
}
namespace mibble::services::notification {
class INotificationService;
}
namespace mibble::ui::components {
class AnimateButton;
}

namespace mibble::onboarding {

class TimePicker;

class MicrophoneAccessScreen : public navigation::StackScreen {
public:
    // Holds a {0} slot. The template builds the assessText caption empty, so this wording appears
    // only once it is put there at run time.
    static constexpr const char* ScreenText = "Hearing {0} voice in our speech games helps them learn to speak";
    static constexpr const char* CompleteMicrophoneAccess = "CompleteMicrophoneAccess";

    // Pointers into the nodes that the template built for this screen. The screen does not own
    // them, and each is null until the template fills it in.
    struct Parts {
        ui::components::AnimateButton* continueButton = nullptr;
        ui::components::AnimateButton* dontAllowButton = nullptr;
        engine::Label* assessText = nullptr;
    };
    MicrophoneAccessScreen(OnBoardingServices services, services::permissions::IPermissionService& permissions,
        services::saving::ISavingService& saving, Parts parts);

    // Completes with whether the microphone was granted once the screen is gone.
    engine::CompletionSource<bool> GetPermissionStatus() const { return _permissionRequestTCS; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> OnContnueButtonClick();
    void OnDontAllowButtonClick();
    void SetButtonsActive(bool active);
    void Close();

    OnBoardingServices _services;
    services::permissions::IPermissionService& _permissions;
    services::saving::ISavingService& _saving;
    Parts _parts;
    // GetPermissionStatus hands this out by value, so a caller may keep its own handle and wait on
    // it after the screen is gone.
    engine::CompletionSource<bool> _permissionRequestTCS;
    std::vector<engine::Subscription> _listeners;
    // Starts as false, so a screen that closes without asking reads as not granted.
    bool _status = false;
    bool _asking = false;
    bool _closed = false;
};

class ReminderScreen : public navigation::StackScreen {
public:
    static constexpr const char* ShowedReminderScreen = "ShowedReminderScreen";
    // 19 * 60 = 1140 minutes after midnight, which is 19:00.
    static constexpr std::chrono::minutes kDefaultTime{19 * 60};

    // One weekday in the row: the button to tap, the plate and caption to recolour, and the flag
    // it stands for. The template passes true for activeDay on all seven, so the whole week is
    // picked until the parent takes days out.
    struct DayButton {
        ui::components::AnimateButton* button = nullptr;
        engine::Picture* image = nullptr;
        engine::Label* text = nullptr;
        services::notification::ReminderDayOfWeekFlag flag = services::notification::ReminderDayOfWeekFlag::None;
        bool activeDay = true;
    };
    struct Parts {
        ui::components::AnimateButton* setButton = nullptr;
        ui::components::AnimateButton* selectTimeButton = nullptr;
        engine::Button* notNow = nullptr;
        engine::Label* selectTimeText = nullptr;
        // Filled by the template from Monday to Sunday, so index 0 is Monday and index 6 is
        // Sunday.
        std::vector<DayButton> dayButtons;
        TimePicker* picker = nullptr;
    };
    // The day is passed in instead of being read from a clock here. The template floors the local
    // time to whole days, so 23:30 still counts as the day that is ending.
    ReminderScreen(OnBoardingServices services, services::saving::ISavingService& saving,
        services::notification::INotificationService& notifications, std::chrono::local_days today, Parts parts);

    engine::CompletionSource<bool> GetPermissionStatus() const { return _permissionRequestTCS; }
    services::notification::ReminderDayOfWeekFlag GetDayFlag() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectTimeButtonClick();
    engine::Task<> OnSetButtonClick();
    void ChangeButton(std::size_t day);
    void ShowDay(const DayButton& day);
    void ShowTime(std::chrono::minutes time);
    void Close();

    OnBoardingServices _services;
    services::saving::ISavingService& _saving;
    services::notification::INotificationService& _notifications;
    std::chrono::local_days _today;
    Parts _parts;
    // Null until the save container has been looked up, so it must be set before anything reads or
    // writes through it.
    services::saving::ISaveContainer<bool>* _reminderPermissionShow = nullptr;
    engine::CompletionSource<bool> _permissionRequestTCS;
    std::vector<engine::Subscription> _listeners;
    // Holds the time as minutes since midnight and starts at the default, so a parent who never
    // opens the picker still has a valid time.
    std::chrono::minutes _selectedTime = kDefaultTime;
    bool _status = false;
    bool _busy = false;
    bool _closed = false;
};

} // namespace mibble::onboarding
