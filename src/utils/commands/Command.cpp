#include "utils/commands/Command.h"

#include "engine/tasks/Waits.h"

namespace mibble::utils {

engine::Task<> CommandsBatch::Execute()
{
    // The list is copied so that the commands outlive an Add made while they run.
    auto commands = _commands;
    std::vector<engine::Task<>> running;
    running.reserve(commands.size());
    for (auto& command : commands)
        running.push_back(command->Execute());
    co_await engine::WhenAll(std::move(running));
}

engine::Task<> CommandsSequence::Execute()
{
    auto commands = _commands;
    for (auto& command : commands)
        co_await command->Execute();
}

} // namespace mibble::utils
