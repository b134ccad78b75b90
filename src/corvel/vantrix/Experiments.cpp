/*
 * Assigns the install to experiment variants and writes their values over the parameters.
 * ResolveExperiments goes through the experiments in document order, and TakeVariant either
 * returns to a saved variant or tries a fresh draw, using ChooseVariant to pick a candidate. The
 * keys of variants already applied are collected on the way, so a fresh draw cannot take a
 * parameter that is under test. Storage supplies earlier outcomes and records lost draws; new
 * assignments go back to the caller.
 */
#include "corvel/vantrix/Experiments.h"

#include "corvel/vantrix/Document.h"

#include <algorithm>

namespace mibble::corvel {

using engine::json::Value;

namespace {
ExperimentStatus ReadStatus(const Value& data)
{
    auto status = document::Text(data, "status");
    if (status == "running")
        return ExperimentStatus::running;
    if (status == "collecting")
        return ExperimentStatus::collecting;
    if (status == "skipped")
        return ExperimentStatus::skipped;
    throw document::DocumentError("experiment status \"" + status + "\" is unknown");
}
} // namespace

ExperimentVariantParameter::ExperimentVariantParameter(const engine::json::Value& data)
    : Key(document::Text(data, "key")), Value(document::Member(data, "value")), UseDefaultValue(document::Bool(data, "use_default_value"))
{
}

// A null percentage becomes 0, which ChooseVariant reads as "no weight given".
ExperimentVariant::ExperimentVariant(const Value& data)
    : Id(document::Int(data, "id")), Name(document::Text(data, "name")), Percentage(document::Number(data, "percentage", true))
{
    for (const auto& parameter : document::Objects(data, "parameters"))
        Parameters.emplace_back(parameter);
}

void ExperimentVariant::Apply(std::vector<Parameter>& parameters) const
{
    for (const auto& variantParameter : Parameters) {
        // A variant may name a key that is not among the parameters; that entry is passed over.
        auto it = std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.Key == variantParameter.Key; });
        if (it != parameters.end())
            it->SelectValueVariant(variantParameter.UseDefaultValue ? it->DefaultValue : variantParameter.Value);
    }
}

Experiment::Experiment(const Value& data)
    : Id(document::Int(data, "id")),
      Name(document::Text(data, "name")),
      Description(document::Text(data, "description")),
      Status(ReadStatus(data)),
      IsNewUsersOnly(document::Bool(data, "new_users_only")),
      Percentage(document::Number(data, "percentage"))
{
    for (const auto& variant : document::Objects(data, "variants"))
        Variants.emplace_back(variant);
    _conditionsChecker.SetupSegmentsCheckers(document::Objects(data, "segments"));
    _conditionsChecker.SetupPerformedEventCheckers(document::Objects(data, "performed_events"));
}

ExperimentsResolver::ExperimentsResolver(const Value& experimentsData, ExperimentContext context) : _context(context)
{
    for (const auto& data : experimentsData)
        _experiments.emplace_back(data);
}

// Picks by weight: r falls somewhere from 0 to 100, and the first variant whose running total
// reaches it is taken. Variants without a weight split what the others leave. With weights 50, 0
// and 0, rest is 25 and the totals are 50, 75 and 100, so r = 60 picks the second.
const ExperimentVariant& ExperimentsResolver::ChooseVariant(const Experiment& experiment)
{
    if (experiment.Variants.empty())
        throw std::runtime_error("experiment " + std::to_string(experiment.Id) + " has no variants");
    float sum = 0;
    int unweighted = 0;
    for (const auto& variant : experiment.Variants) {
        sum += variant.Percentage;
        unweighted += variant.Percentage == 0 ? 1 : 0;
    }
    float rest = unweighted > 0 ? (100 - sum) / static_cast<float>(unweighted) : 0;
    float r = static_cast<float>(_context.random.Uniform()) * 100;
    float total = 0;
    for (const auto& variant : experiment.Variants) {
        total += variant.Percentage != 0 ? variant.Percentage : rest;
        if (r <= total)
            return variant;
    }
    // Reached when the totals end below r, through rounding or because the weights add up to less
    // than 100: with 30 and 30, r = 80 lands here.
    return experiment.Variants.back();
}

const ExperimentVariant* ExperimentsResolver::TakeVariant(const Experiment& experiment, const std::vector<std::string>& keysUnderTest, Assignments& result)
{
    auto& storage = _context.storage;
    // A lost draw stays lost while the mark is stored, whatever the document now says about
    // percentage or targeting.
    if (storage.IsExperimentSkipped(experiment.Id))
        return nullptr;
    // An id of 0 means nothing is saved. A saved variant is returned without repeating targeting,
    // key or percentage checks and is not added to result, so it also survives a move from running
    // to collecting.
    if (auto saved = storage.GetSavedVariantId(experiment.Id); saved != 0) {
        if (experiment.Status == ExperimentStatus::skipped)
            return nullptr;
        auto it = std::find_if(experiment.Variants.begin(), experiment.Variants.end(), [&](const auto& v) { return v.Id == saved; });
        // If the saved variant has left the document, the install gets none; it is not drawn
        // again.
        return it == experiment.Variants.end() ? nullptr : &*it;
    }
    if (experiment.Status != ExperimentStatus::running || (!storage.IsFirstLaunch() && experiment.IsNewUsersOnly)
        || !experiment.IsFit(_context.deviceProps, _context.userProps))
        return nullptr;
    const auto& variant = ChooseVariant(experiment);
    // The candidate's keys are checked before the percentage draw. A clash returns without storing
    // a skip, so the experiment can be tried again in a later resolve, and so can one whose
    // targeting did not fit.
    for (const auto& parameter : variant.Parameters)
        if (std::find(keysUnderTest.begin(), keysUnderTest.end(), parameter.Key) != keysUnderTest.end())
            return nullptr;
    // The draw is from [0, 1), so an experiment at 100 percent always takes the install.
    if (_context.random.Uniform() < experiment.Percentage / 100.0) {
        result.emplace_back(experiment.Id, variant.Id);
        return &variant;
    }
    // Storing the loss keeps the percentage honest: at 25 percent, a fresh draw on each resolve
    // would let in more and more installs.
    storage.SetSkippedExperiment(experiment.Id, true);
    return nullptr;
}

Assignments ExperimentsResolver::ResolveExperiments(std::vector<Parameter>& parameters)
{
    std::vector<std::string> keysUnderTest;
    Assignments result;
    for (const auto& experiment : _experiments)
        if (const auto* variant = TakeVariant(experiment, keysUnderTest, result)) {
            // Saved variants claim their keys as well as new ones, so an experiment earlier in the
            // document blocks fresh draws on the same parameters further down.
            for (const auto& parameter : variant->Parameters)
                keysUnderTest.push_back(parameter.Key);
            variant->Apply(parameters);
        }
    return result;
}

} // namespace mibble::corvel
