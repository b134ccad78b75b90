// The key-value preference store: int, real and text values under flat keys, kept in memory and written on Save.
#pragma once
#include "engine/ports/Files.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>

namespace mibble::engine {

// One flat JSON object in one file. A file that does not parse is set aside under a new name and the store
// starts empty, so nothing the user had is ever overwritten.
class PreferenceStore {
public:
    PreferenceStore(IFileSystem& files, std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key that is absent, or holds another kind of value, gives the fallback. An int reads as a real.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool Has(const std::string& key) const;
    void Delete(const std::string& key);

    // Writes the file when something changed since the last save. A failed save throws and keeps the changes.
    void Save();
    bool Unsaved() const { return _unsaved; }

    // Where an unreadable file was moved on opening, or empty.
    const std::filesystem::path& SetAside() const { return _setAside; }

private:
    void Load();
    void MoveAside(const std::string& reason);

    IFileSystem& _files;
    std::filesystem::path _file;
    std::filesystem::path _setAside;
    std::unique_ptr<nlohmann::json> _values;
    bool _unsaved = false;
};

} // namespace mibble::engine
