/*
 * Flattens a data folder, held in memory or read from disk, into one map of text by name, then
 * judges a later map against what earlier ones held. SavedValuesOn reads the files and hands them
 * to SavedValuesOf, so both sources give keys of the same form. ValueHistory::Add gathers values,
 * shapes and absences snapshot by snapshot, and Strangers compares in both directions, from
 * history to map and from map to history.
 */
#include "SavedValues.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>

namespace mibble::fixtures {

namespace fs = std::filesystem;

SavedValues SavedValuesOf(const ModelFiles::Disk& disk, const fs::path& root)
{
    SavedValues values;
    for (const auto& [path, bytes] : disk.files) {
        auto name = path.lexically_relative(root).string();
        std::string text(bytes.begin(), bytes.end());
        // Parsing without exceptions gives a discarded value for damaged text. That is no object,
        // so a cut-off preferences file is kept whole under its own name.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (path.filename() == "preferences.json" && parsed.is_object()) {
            for (const auto& [key, value] : parsed.items())
                values[name + ": " + key] = value.dump();
        } else {
            values[name] = text;
        }
    }
    return values;
}

// Hidden files are the instance lock and unfinished writes, which no reader sees.
SavedValues SavedValuesOn(const fs::path& root)
{
    ModelFiles::Disk disk;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            std::ifstream in(entry.path(), std::ios::binary);
            disk.files[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
        }
    return SavedValuesOf(disk, root);
}

namespace {

// Looks at the whole key, so a preference with a digit in its name is pooled just like a numbered
// file.
bool Numbered(const std::string& key) { return key.find_first_of("0123456789") != std::string::npos; }

// "reminders/12.json" and "reminders/3.json" both become "reminders/#.json", and values that
// differ only in their digits count as one.
std::string Masked(const std::string& text)
{
    static const std::regex digits("[0-9]+");
    return std::regex_replace(text, digits, "#");
}

// A value's kind, looking into text that holds JSON: "text holding object", "number", "text".
std::string Shape(const std::string& value)
{
    auto parsed = nlohmann::json::parse(value, nullptr, false);
    if (parsed.is_discarded())
        return "text";
    if (!parsed.is_string())
        return parsed.type_name();
    // Preference values are JSON dumps, so a saved string is still quoted and its content needs a
    // second parse. The string "12" has the shape "text holding number".
    auto inner = nlohmann::json::parse(parsed.get<std::string>(), nullptr, false);
    return inner.is_discarded() ? "text" : std::string("text holding ") + inner.type_name();
}

} // namespace

void ValueHistory::Add(const SavedValues& values)
{
    for (const auto& [key, value] : values)
        if (Numbered(key))
            _numbered[Masked(key)].insert(Masked(value));
    for (auto& [key, held] : _held)
        if (!values.contains(key))
            held.insert(std::nullopt);
    for (const auto& [key, value] : values) {
        if (Numbered(key))
            continue;
        auto [it, added] = _held.try_emplace(key);
        // A key first seen now was absent in every snapshot before.
        if (added && _snapshots > 0)
            it->second.insert(std::nullopt);
        it->second.insert(value);
        _shapes[key].insert(Shape(value));
    }
    ++_snapshots;
}

std::vector<std::string> ValueHistory::Strangers(const SavedValues& left, Match match) const
{
    std::vector<std::string> strangers;
    for (const auto& [key, held] : _held) {
        auto it = left.find(key);
        std::optional<std::string> value = it == left.end() ? std::nullopt : std::optional(it->second);
        if (held.contains(value))
            continue;
        // Add fills _shapes whenever it puts a value into _held, so at() finds the key for any
        // value that was present.
        if (value && match == Match::InShape && _shapes.at(key).contains(Shape(*value)))
            continue;
        strangers.push_back(key + " = " + value.value_or("(missing)"));
    }
    for (const auto& [key, value] : left) {
        if (Numbered(key)) {
            auto it = _numbered.find(Masked(key));
            if (it == _numbered.end() || !it->second.contains(Masked(value)))
                strangers.push_back(key + " = " + value + " (no file of its kind held this)");
        } else if (!_held.contains(key)) {
            strangers.push_back(key + " = " + value + " (never saved)");
        }
    }
    return strangers;
}

} // namespace mibble::fixtures
