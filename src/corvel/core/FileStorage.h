// One file per key under the data folder, in the binary text record that earlier installs wrote. Takes over a
// value that an earlier version kept in the preference store.
#pragma once
#include "engine/ports/Files.h"
#include "engine/storage/PreferenceStore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mibble::corvel {

class FileStorage {
public:
    FileStorage(engine::IFileSystem& files, engine::PreferenceStore& store, std::filesystem::path dataFolder);

    // Absent when there is no file. Throws engine::FileError, or std::runtime_error for bytes that do not decode.
    std::optional<std::string> GetValue(const std::string& key);
    void SetValue(const std::string& key, const std::string& value);

    static std::vector<std::uint8_t> ToByteArray(const std::string& value);
    static std::optional<std::string> FromByteArray(const std::vector<std::uint8_t>& data);

private:
    void ValidatePrefs(const std::string& full);
    std::filesystem::path PathOf(const std::string& full) const { return _dataFolder / full; }

    engine::IFileSystem& _files;
    engine::PreferenceStore& _store;
    std::filesystem::path _dataFolder;
};

} // namespace mibble::corvel
