// Experiments put an install into one variant of a test and override parameter values with the variant's.
#pragma once
#include "corvel/vantrix/Checkers.h"
#include "corvel/vantrix/Parameter.h"
#include "corvel/vantrix/VantrixApi.h"
#include "corvel/vantrix/VantrixStorage.h"
#include "engine/ports/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mibble::corvel {

// Running admits new installs, collecting only keeps those with a saved variant, and skipped
// applies no variant even to them.
enum class ExperimentStatus { running = 0, collecting = 1, skipped = 2 };

struct ExperimentVariantParameter {
    explicit ExperimentVariantParameter(const engine::json::Value& data);
    std::string Key;
    engine::json::Value Value;
    // When true, Value is ignored and the parameter's own DefaultValue is selected, which also
    // undoes a value chosen earlier by a condition.
    bool UseDefaultValue;
};

class ExperimentVariant {
public:
    explicit ExperimentVariant(const engine::json::Value& data);
    void Apply(std::vector<Parameter>& parameters) const;

    std::int32_t Id;
    std::string Name;
    // In percent; 0 stands for no weight and gets an equal share of what the weighted variants
    // leave.
    float Percentage;
    std::vector<ExperimentVariantParameter> Parameters;
};

class Experiment {
public:
    explicit Experiment(const engine::json::Value& data);
    bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const { return _conditionsChecker.IsFit(deviceProps, userProps); }

    std::int32_t Id;
    std::string Name;
    std::string Description;
    ExperimentStatus Status;
    bool IsNewUsersOnly;
    // In percent, the share of eligible installs that take part; the rest are marked as skipped in
    // storage.
    float Percentage;
    std::vector<ExperimentVariant> Variants;

private:
    ConditionsChecker _conditionsChecker;
};

// Holds references only, so all four objects must outlive the resolver that copies this struct.
// Resolving advances random and may write to storage.
struct ExperimentContext {
    const DeviceProps& deviceProps;
    const UserProps& userProps;
    VantrixStorage& storage;
    engine::IRandom& random;
};

class ExperimentsResolver {
public:
    ExperimentsResolver(const engine::json::Value& experimentsData, ExperimentContext context);

    // Returns only the assignments made in this call, in document order.
    Assignments ResolveExperiments(std::vector<Parameter>& parameters);
    // Throws std::runtime_error for an experiment without variants.
    const ExperimentVariant& ChooseVariant(const Experiment& experiment);

private:
    // Null means no variant applies. Otherwise the pointer leads into _experiments, and result
    // grows only if the assignment is new.
    const ExperimentVariant* TakeVariant(const Experiment& experiment, const std::vector<std::string>& keysUnderTest, Assignments& result);

    std::vector<Experiment> _experiments;
    ExperimentContext _context;
};

} // namespace mibble::corvel
