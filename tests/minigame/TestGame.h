// A game of two trivial stages on the shared frame: each stage writes when it starts and goes, and finishes when
// the test says so.
#pragma once
#include "MiniGameFakes.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "minigame/MiniGameInstallers.h"
#include "minigame/levels/IMiniGameStatesParser.h"
#include "minigame/model/StageComponent.h"

namespace mibble::minigame::testing {

// The numbers are what a config text holds: "[0, 2, 1]" reads as Warm, Unplayed, Cool.
enum class TestStage { Warm = 0, Cool = 1, Unplayed = 2 };
MIBBLE_ENUM(TestStage, Warm, Cool, Unplayed)

class TrivialStage final : public StageComponent<engine::Component> {
public:
    TrivialStage(Journal journal, std::string name) : _journal(std::move(journal)), _name(std::move(name)) {}

    // The task ends at once, but the stage is not finished by that: the action is kept until the
    // test calls Finish.
    engine::Task<> StartState(std::function<void()> finishAction) override
    {
        _finish = std::move(finishAction);
        _journal->push_back(_name + " started");
        co_return;
    }
    void DestroyContext() override
    {
        // Written before the node is destroyed, because the component and its journal pointer go
        // with the node.
        _journal->push_back(_name + " destroyed");
        GetNode().Destroy();
    }

    // Needs StartState first; calling an empty std::function throws std::bad_function_call.
    void Finish() { _finish(); }

private:
    Journal _journal;
    std::string _name;
    std::function<void()> _finish;
};

using TestStateMachine = MiniGameStateMachine<TestStage::Warm, TestStage::Cool, TestStage::Unplayed>;

class TestGameManager final : public MiniGameManager {
public:
    // The parser is kept by reference, so it has to outlive the manager.
    TestGameManager(MiniGameServices services, IMiniGameStatesParser& parser) : MiniGameManager(services), _parser(parser) {}

protected:
    std::string StagesKey() const override { return "testMiniGameStages"; }
    // Hands the parser the same key that StagesKey reports, so a test sets the stages under that
    // one name.
    std::vector<StageValue> ReadStages() override { return _parser.GetStageValues<TestStage>(StagesKey()); }

private:
    IMiniGameStatesParser& _parser;
};

} // namespace mibble::minigame::testing
