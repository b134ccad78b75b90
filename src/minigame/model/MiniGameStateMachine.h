// The stage machine every game uses: one state per stage value, registered in the order given, with the home
// button shown while the game runs and hidden when the scene goes away.
#pragma once
#include "engine/di/Container.h"
#include "minigame/model/IHomeScreenProvider.h"
#include "minigame/model/IMiniGameStateMachine.h"
#include "utils/states/StateMachineBase.h"

#include <functional>
#include <vector>

namespace mibble::minigame {

// Bridges a stage value known only at run time and the state types fixed at compile time. Each
// entry of Values becomes its own MiniGameStageState type, and _loaders keeps the call that
// switches to it.
template <auto... Values> class MiniGameStateMachine final : public utils::StateMachineBase<MiniGameLoopState>,
                                                             public IMiniGameStateMachine,
                                                             public engine::Initializable {
    using Base = utils::StateMachineBase<MiniGameLoopState>;

public:
    MiniGameStateMachine(engine::Container& container, IHomeScreenProvider& homeScreen)
        : Base(container)
        , _homeScreen(homeScreen)
    {
    }

    void Initialize() override
    {
        // The states keep this factory by reference, so it must outlive them. The fold then runs
        // left to right, so states and loaders follow the order of Values, and the home button is
        // asked for only once they are all there.
        auto& factory = DiContainer().template Resolve<GameFactory>({}, "MiniGameStateMachine");
        (AddStage<Values>(factory), ...);
        _homeScreen.ShowHomeScreen();
    }

    bool SetStateByStateType(const StageValue& value, bool isInitial) override
    {
        // Equality covers the enumeration's type as well as the number, so value 1 of another
        // game's enumeration does not match value 1 here. Such a value gets false and changes no
        // state.
        for (const auto& [stage, load] : _loaders)
            if (stage == value) {
                load(isInitial);
                return true;
            }
        return false;
    }
    using IMiniGameStateMachine::SetStateByStateType;

    utils::IObservableValue<MiniGameLoopState*>& CurrentState() override { return Base::CurrentState(); }
    const StateChanged& OnStateChanged() const override { return Base::OnStateChanged(); }
    void OnStateChanged(StateChanged callback) override { Base::OnStateChanged(std::move(callback)); }

    void Dispose() override
    {
        Base::LateDispose();
        _homeScreen.HideHomeScreen();
    }

private:
    template <auto Value> void AddStage(GameFactory& factory)
    {
        using State = MiniGameStageState<Value>;
        AddState(std::make_shared<State>(factory));
        // The state type lives on only inside this lambda. It captures the machine itself, so the
        // loaders are good only for this object.
        _loaders.emplace_back(StageValue::Of(Value), [this](bool isInitial) {
            if (isInitial)
                SetInitialState<State>();
            else
                SetState<State>();
        });
    }

    IHomeScreenProvider& _homeScreen;
    std::vector<std::pair<StageValue, std::function<void(bool)>>> _loaders;
};

} // namespace mibble::minigame
