// The questionnaire's screens: the start screen, then name, gender, birthday, topics, words and the closing
// screen. Each records what the parent enters in the child's profile, sends its step events and closes itself.
#pragma once
#include "engine/tasks/Task.h"
#include "engine/ui/Callbacks.h"
#include "onboarding/screens/OnBoardingScreen.h"
#include "services/saving/ISavingService.h"

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace mibble::engine {
class Button;
class EventSystem;
class TextField;
} // namespace mibble::engine

namespace mibble::onboarding {

class DatePicker;

// Not a questionnaire step: it waits under the steps for "Continue" or "Set up later".
class InfoOnBoardingScreen : public navigation::StackScreen {
public:
    struct Parts {
        ui::components::AnimateButton* continueButton = nullptr;
        engine::Button* maybeLater = nullptr;
    };
    InfoOnBoardingScreen(OnBoardingServices services, Parts parts);

    [[nodiscard]] engine::Subscription OnContinue(std::function<void()> listener) { return _continue.Add(std::move(listener)); }
    [[nodiscard]] engine::Subscription OnMaybeLater(std::function<void()> listener) { return _maybeLater.Add(std::move(listener)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleContinue();
    void HandleLater();

    OnBoardingServices _services;
    Parts _parts;
    engine::Subscription _continueEnd, _laterClick;
    engine::Callbacks<> _continue, _maybeLater;
};

class NameOnBoardingScreen : public OnBoardingScreen {
public:
    static constexpr std::size_t kLongestName = 40;
    struct Own {
        engine::TextField* input = nullptr;
        ui::components::AnimateButton* continueButton = nullptr;
        engine::Picture* continueImage = nullptr;
        engine::Label* continueText = nullptr;
        // Where there is one, the field takes the keyboard at once.
        engine::EventSystem* events = nullptr;
    };
    NameOnBoardingScreen(OnBoardingServices services, Parts parts, Own own);

protected:
    void SetupScreen() override;
    void SkipHandler() override;
    void BackHandler() override;

private:
    void HandleValueChange();
    void HandleContinue();

    Own _own;
    engine::Subscription _changed, _submitted, _continueEnd;
};

// A screen answered by one press among a few buttons, each standing for a value.
template <typename Value> struct ChoiceButtons {
    std::vector<std::pair<ui::components::AnimateButton*, Value>> buttons;
};

class GenderOnBoardingScreen : public OnBoardingScreen {
public:
    GenderOnBoardingScreen(OnBoardingServices services, Parts parts, ChoiceButtons<GenderType> genders);

protected:
    void SetupScreen() override;
    void SkipHandler() override;
    void BackHandler() override;

private:
    void HandleChoiceGender(GenderType type);

    ChoiceButtons<GenderType> _genders;
    std::vector<engine::Subscription> _subscriptions;
};

class BirthdayOnBoardingScreen : public OnBoardingScreen {
public:
    static constexpr const char* DateKey = "DateKey";
    // The date itself, beside the shown text, so a resumed screen can still report it.
    static constexpr const char* BirthdayDateKey = "BirthdayDate";
    struct Own {
        ui::components::AnimateButton* continueButton = nullptr;
        ui::components::AnimateButton* setDate = nullptr;
        engine::Label* dateText = nullptr;
        engine::Label* buttonText = nullptr;
        engine::Label* infoText = nullptr;
        DatePicker* picker = nullptr;
    };
    BirthdayOnBoardingScreen(OnBoardingServices services, Parts parts, Own own, services::saving::ISavingService& saving,
        std::chrono::year_month_day today);

    // Whole years on `today`; a birthday on 29 February counts from 1 March in other years.
    static int ChildAge(std::chrono::year_month_day birth, std::chrono::year_month_day today);

protected:
    void SetupScreen() override;
    void SkipHandler() override;
    void BackHandler() override;

private:
    void OnDatePicker();
    void ShowDate(std::chrono::year_month_day date);
    void HandleContinue();

    Own _own;
    services::saving::ISavingService& _saving;
    std::chrono::year_month_day _today;
    std::optional<std::chrono::year_month_day> _dateTime;
    services::saving::ISaveContainer<std::string>* _dateText = nullptr;
    services::saving::ISaveContainer<std::string>* _dateValue = nullptr;
    engine::Subscription _continueEnd, _setDateEnd, _pickerChange, _pickerClose;
};

class TopicsOnBoardingScreen : public OnBoardingScreen {
public:
    struct Chip {
        ui::components::AnimateButton* button = nullptr;
        engine::Picture* plate = nullptr;
        engine::Label* text = nullptr;
        TopicType type = TopicType::Animals;
    };
    struct Own {
        std::vector<Chip> chips;
        ui::components::AnimateButton* continueButton = nullptr;
        engine::Label* buttonText = nullptr;
    };
    TopicsOnBoardingScreen(OnBoardingServices services, Parts parts, Own own);

protected:
    void SetupScreen() override;
    void BackHandler() override;

private:
    void HandleTopicSelect(std::size_t chip);
    void HandleContinue();

    Own _own;
    std::vector<TopicType> _selectedTopic;
    std::vector<engine::Subscription> _subscriptions;
};

class WordOnBoardingScreen : public OnBoardingScreen {
public:
    WordOnBoardingScreen(OnBoardingServices services, Parts parts, ChoiceButtons<WordCount> words);

protected:
    void SetupScreen() override;
    void SkipHandler() override;
    void BackHandler() override;

private:
    void HandleChoiceWord(WordCount count);

    ChoiceButtons<WordCount> _words;
    std::vector<engine::Subscription> _subscriptions;
};

// Three short texts, a second each, then on.
class GettingDataScreen : public OnBoardingScreen {
public:
    static constexpr double kTextTime = 1.0;
    GettingDataScreen(OnBoardingServices services, Parts parts, engine::Label& text);

    static const std::vector<std::string>& Texts();

protected:
    void SetupScreen() override;

private:
    engine::Task<> ShowTexts();

    engine::Label& _text;
};

// The caption's form of the child's name: the profile's default reads as "your child".
std::string ShownName(const std::string& profileName);

} // namespace mibble::onboarding
