// The services a game scene leans on, as small fakes that write what happens to one journal.
#pragma once
#include "engine/ports/Clock.h"
#include "minigame/levels/ILevelCatalogue.h"
#include "minigame/levels/IRecommendedGameSelector.h"
#include "minigame/model/IHomeScreenProvider.h"
#include "analytics/service/IAnalyticsService.h"
#include "services/pause/IPauseManager.h"
#include "services/remote_config/IRemoteConfigService.h"
#include "services/saving/ISavingService.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace mibble::minigame::testing {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Keeps packages in a map for as long as the object lives. Save does nothing, so what a test reads
// back is the live package and not a stored copy.
class MemorySaving final : public services::saving::ISavingService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    void Save() override {}
    utils::Event<>& OnBeforeSave() override { return _beforeSave; }

protected:
    services::saving::SavePackage& Package(const std::string& key, const PackageRequest& request, Access) override
    {
        auto& slot = _packages[key];
        // A package is made on first request, and made anew when the stored one does not fit the
        // requested type. Otherwise the same object is returned, so changes made through an
        // earlier reference are seen by later callers. The access kind makes no difference here.
        if (!slot || !request.fits(*slot))
            slot = request.make();
        return *slot;
    }

private:
    std::map<std::string, std::unique_ptr<services::saving::SavePackage>> _packages;
    utils::InvokableEvent<> _beforeSave;
};

// Passes a pause on to its handlers at once, within the call, and on every call, even if the state
// has not changed. The kind of pause is ignored.
class PauseSwitch final : public services::pause::IPauseManager {
public:
    void SetPause(bool isPaused, services::pause::PauseCallType) override
    {
        _paused = isPaused;
        // The loop runs over a copy of the list, because a handler may register or unregister
        // while it is being told, which would invalidate the iterators of the original.
        for (auto* handler : std::vector(handlers))
            handler->SetPause(isPaused);
    }
    // A handler added during a pause is not told of it and has to ask IsPaused.
    void Register(services::pause::IPauseHandler& handler) override { handlers.push_back(&handler); }
    void UnRegister(services::pause::IPauseHandler& handler) override
    {
        // Removing a handler that is not in the list does nothing.
        if (auto it = std::ranges::find(handlers, &handler); it != handlers.end())
            handlers.erase(it);
    }
    bool IsPaused() const override { return _paused; }
    // Public so that a test can check that destroyed or finished objects have unregistered.
    std::vector<services::pause::IPauseHandler*> handlers;

private:
    bool _paused = false;
};

// Shares its journal with the other fakes, so button changes and analytics events can be compared
// in the order they happened.
class HomeButton final : public IHomeScreenProvider {
public:
    explicit HomeButton(Journal journal) : _journal(std::move(journal)) {}
    void ShowHomeScreen() override { _journal->push_back("home shown"); }
    void HideHomeScreen() override { _journal->push_back("home hidden"); }
    void SetPauseButtonStatus(bool enabled) override { _journal->push_back(enabled ? "home on" : "home off"); }

private:
    Journal _journal;
};

// Writes "action lvl_name lvl_step", the step as its integer, so that a test reads the order of events.
class Analytics final : public analytics::IAnalyticsService {
public:
    explicit Analytics(Journal journal) : _journal(std::move(journal)) {}
    engine::Task<> Bootstrap(bool) override { co_return; }
    void TrackEvent(const std::string& category, const std::string& action, std::optional<corvel::Params> p,
        std::optional<corvel::Params>) override
    {
        std::string line = category + "/" + action;
        // Parameters that are absent are left out of the line: a level start gives
        // "game/level_started cat", and a step start adds its number, as in
        // "game/level_step_started cat 0".
        if (auto* name = p ? p->Find("lvl_name") : nullptr)
            line += " " + std::get<std::string>(*name);
        if (auto* step = p ? p->Find("lvl_step") : nullptr)
            line += " " + std::to_string(std::get<corvel::EnumValue>(*step).value);
        _journal->push_back(line);
        auto* type = p ? p->Find("lvl_type") : nullptr;
        // An event without a type adds an empty string, so that this list has one entry for each
        // tracked event.
        types.push_back(type ? std::get<std::string>(*type) : "");
    }
    void SetUserProperty(const std::string&, const corvel::PlainValue&) override {}
    void SetUserId(const std::string&) override {}
    engine::Task<std::string> GetHostedAppInstanceId() override { co_return ""; }
    std::vector<std::string> types;

private:
    Journal _journal;
};

class RemoteConfig final : public services::remote_config::IRemoteConfigService {
public:
    engine::Task<> InitializationAwaiter() override { co_return; }
    engine::Task<> Bootstrap() override { co_return; }
    services::remote_config::ParameterVariant GetValue(const std::string& key) override
    {
        // The text is wrapped as a JSON string and not parsed, so a list such as "[0, 1]" reaches
        // the caller as text that it must parse itself.
        return services::remote_config::ParameterVariant(engine::json::Value(values[key]));
    }
    bool HasValue(const std::string& key) const override { return values.contains(key); }
    using IRemoteConfigService::GetValue;
    std::map<std::string, std::string> values;
};

class Catalogue final : public ILevelCatalogue {
public:
    // The order of a topic's list is the order in which its levels follow each other. A topic
    // without an entry has no levels.
    std::vector<std::string> GetLevelsId(content::Game game) const override { return levels.contains(game) ? levels.at(game) : std::vector<std::string>{}; }
    // Every level counts as present unless it is named in the missing list, even one that no topic
    // lists. The topic is not looked at.
    bool IsLevelPresent(content::Game, const std::string& level) const override { return std::ranges::find(missing, level) == missing.end(); }
    std::map<content::Game, std::vector<std::string>> levels;
    std::vector<std::string> missing;
};

class Recommended final : public IRecommendedGameSelector {
public:
    // True means that the recommended mode has taken over and the caller must not go on to its own
    // next level.
    bool RecommendedMiniGame(content::Game) override { return switches; }
    bool switches = false;
};

// Counts up from 0, so each run of a test draws the same values.
class Sequence final : public engine::IRandom {
public:
    std::uint64_t Next() override { return next++; }
    std::uint64_t next = 0;
};

} // namespace mibble::minigame::testing
