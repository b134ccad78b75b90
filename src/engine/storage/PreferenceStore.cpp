/*
 * Holds preferences as one JSON object in memory, read from its file by the constructor and
 * written back by Save. The getters check the stored kind before they convert, while the setters
 * and Delete raise _unsaved, without which Save does nothing.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace mibble::engine {

namespace {

// A float widened as it is would be written with the noise of its binary form (0.1f as 0.10000000149011612);
// its shortest text read back as a double is what the user set.
double Widen(float value)
{
    char text[32];
    // to_chars writes no closing zero, so end marks where the text stops: 0.1f becomes "0.1" and
    // then the double 0.1.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    return wide;
}

} // namespace

// _values starts as an empty object, not JSON null, because erase throws on a null value.
PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path file)
    : _files(files), _file(std::move(file)), _values(std::make_unique<nlohmann::json>(nlohmann::json::object()))
{
    Load();
}

// Defined here because the header only declares the JSON type, and unique_ptr needs it complete to
// delete it.
PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Load()
{
    if (!_files.Exists(_file))
        return;
    auto text = _files.ReadText(_file);
    // With exceptions turned off, a parse failure comes back as a discarded value.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded())
        return MoveAside("it is not JSON");
    if (!parsed.is_object())
        return MoveAside("it is not a JSON object");
    *_values = std::move(parsed);
}

void PreferenceStore::MoveAside(const std::string& reason)
{
    auto aside = _file;
    aside += ".unreadable";
    // Finds the first free name: with .unreadable and .unreadable-2 taken, the file goes to
    // .unreadable-3.
    for (int n = 2; _files.Exists(aside); ++n) {
        aside = _file;
        aside += ".unreadable-" + std::to_string(n);
    }
    _files.Rename(_file, aside);
    _setAside = aside;
    Log::Warning("preferences in {} were set aside as {}: {}", _file.string(), aside.string(), reason);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const
{
    auto it = _values->find(key);
    // A real is refused even when it is whole, so 2.0 set through SetFloat gives the fallback
    // here.
    if (it == _values->end() || !it->is_number_integer())
        return fallback;
    auto value = it->get<std::int64_t>();
    // Where int has 32 bits, 3000000000 gives the fallback instead of a cut-off value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(value);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const
{
    auto it = _values->find(key);
    if (it == _values->end() || !it->is_number())
        return fallback;
    return it->get<float>();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const
{
    auto it = _values->find(key);
    if (it == _values->end() || !it->is_string())
        return fallback;
    return it->get<std::string>();
}

void PreferenceStore::SetInt(const std::string& key, int value)
{
    (*_values)[key] = value;
    _unsaved = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value)
{
    (*_values)[key] = Widen(value);
    _unsaved = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value)
{
    (*_values)[key] = value;
    _unsaved = true;
}

bool PreferenceStore::Has(const std::string& key) const { return _values->contains(key); }

void PreferenceStore::Delete(const std::string& key)
{
    if (_values->erase(key) > 0)
        _unsaved = true;
}

void PreferenceStore::Save()
{
    if (!_unsaved)
        return;
    // Text that is not UTF-8 is kept readable rather than failing every later save.
    _files.WriteText(_file, _values->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Cleared last, so that a throwing write leaves it set and the next Save tries again.
    _unsaved = false;
}

} // namespace mibble::engine
