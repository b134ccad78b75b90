// Asynchronous units of work, and the two ways of grouping them: all at once, or one after another.
#pragma once
#include "engine/tasks/Task.h"

#include <memory>
#include <vector>

namespace mibble::utils {

class Command {
public:
    virtual ~Command() = default;
    virtual engine::Task<> Execute() = 0;
};

class MultipleCommandsWrapper : public Command {
public:
    // Returns this wrapper, so that additions chain.
    MultipleCommandsWrapper& Add(std::shared_ptr<Command> command)
    {
        _commands.push_back(std::move(command));
        return *this;
    }

protected:
    std::vector<std::shared_ptr<Command>> _commands;
};

// Starts every command without waiting between them and completes when all have; any failure fails the batch.
class CommandsBatch : public MultipleCommandsWrapper {
public:
    engine::Task<> Execute() override;
};

// Starts each command when the one before has completed; a failure stops the sequence there.
class CommandsSequence : public MultipleCommandsWrapper {
public:
    engine::Task<> Execute() override;
};

} // namespace mibble::utils
