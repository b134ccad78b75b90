// What a data folder holds as the user would miss it: each preference by its key, every other file whole.
#pragma once
#include "ModelFiles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace mibble::fixtures {

using SavedValues = std::map<std::string, std::string>;

SavedValues SavedValuesOf(const ModelFiles::Disk& disk, const std::filesystem::path& root);
SavedValues SavedValuesOn(const std::filesystem::path& root);

// Every value each key held over a run, with none standing for "absent". Numbered files ("reminders/3.json") are
// one collection: a run that lost one may number the rest otherwise, so each need only hold a value one of them held.
class ValueHistory {
public:
    explicit ValueHistory(const SavedValues& start) { Add(start); }
    void Add(const SavedValues& values);
    // A run that a fault sent another way may save a value its key never held, but never one of another shape:
    // "{\"Item\":false}" where "{\"Item\":true}" stood is sound, a cut-off text is not.
    enum class Match { Exactly, InShape };
    // The keys whose value in `left` it never held, each with what it held there.
    std::vector<std::string> Strangers(const SavedValues& left, Match match = Match::Exactly) const;

private:
    std::map<std::string, std::set<std::optional<std::string>>> _held;
    std::map<std::string, std::set<std::string>> _shapes;
    std::map<std::string, std::set<std::string>> _numbered;
    std::size_t _snapshots = 0;
};

} // namespace mibble::fixtures
