// Runs the registered migrations that the stored version has not reached yet, then records this version.
#pragma once
#include "services/session/migrations/Migration.h"

#include <memory>
#include <string>
#include <vector>

namespace mibble::engine {
class PreferenceStore;
}

namespace mibble::services::session {

class Migrator {
public:
    static constexpr const char* DEFAULT_VERSION = "0.0.0";
    static constexpr const char* INSTALL_VERSION_KEY = "INSTALL_VERTION";

    Migrator(engine::PreferenceStore& store, std::string appVersion, std::vector<std::unique_ptr<Migration>> migrations = {});

    std::string VersionString() const;
    void SetVersionString(const std::string& version);

    // No migration runs on the first session. A migration that throws stops the run before the version is
    // recorded and stays unmarked, so the next start tries it again.
    void Run(int sessionNumber);

    bool IsMigrationApplied(const Migration& migration) const;
    // The migration's full type name, namespaces joined with ".".
    static std::string GetMigrationPrefsKey(const Migration& migration);

private:
    void ApplyMigration(Migration& migration);

    engine::PreferenceStore& _store;
    std::string _appVersion;
    std::vector<std::unique_ptr<Migration>> _migrations;
};

} // namespace mibble::services::session
