// What a game manager sees of its stage machine: the generic machine, plus entering a stage by its value.
#pragma once
#include "minigame/model/MiniGameLoopState.h"
#include "utils/states/IStateMachineBase.h"

namespace mibble::minigame {

class IMiniGameStateMachine : public utils::IStateMachineBase<MiniGameLoopState> {
public:
    // A value of another game, or one with no state, changes nothing and gives false.
    virtual bool SetStateByStateType(const StageValue& value, bool isInitial) = 0;
    template <typename E> bool SetStateByStateType(E value, bool isInitial)
    {
        return SetStateByStateType(StageValue::Of(value), isInitial);
    }
};

} // namespace mibble::minigame
