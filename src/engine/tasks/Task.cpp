/*
 * Logs the error that ended a task, choosing the message by the type of the exception.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"


namespace mibble::engine::detail {

void LogEndedTask(std::exception_ptr error)
{
    try {
        // Rethrowing reveals the stored type. OperationCancelled derives from std::runtime_error,
        // so it must be caught before std::exception.
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        // A cancelled task ended as asked.
    } catch (const std::exception& e) {
        Log::Error("task ended with an error: {}", e.what());
    } catch (...) {
        Log::Error("task ended with an unknown error");
    }
}

} // namespace mibble::engine::detail
