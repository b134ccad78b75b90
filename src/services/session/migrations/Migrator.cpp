/*
 * Brings stored data up to the running version. Run compares the version in the store with each
 * migration's target, applies those still due in list order, then stores the new version. A
 * separate mark per migration keeps finished ones from repeating after a later one fails.
 */
#include "services/session/migrations/Migrator.h"

#include "engine/storage/PreferenceStore.h"
#include "utils/types/TypeName.h"

#include <regex>

namespace mibble::services::session {

Migrator::Migrator(engine::PreferenceStore& store, std::string appVersion, std::vector<std::unique_ptr<Migration>> migrations)
    : _store(store)
    , _appVersion(std::move(appVersion))
    , _migrations(std::move(migrations))
{
}

std::string Migrator::VersionString() const { return _store.GetString(INSTALL_VERSION_KEY, DEFAULT_VERSION); }

void Migrator::SetVersionString(const std::string& version) { _store.SetString(INSTALL_VERSION_KEY, version); }

void Migrator::Run(int sessionNumber)
{
    if (sessionNumber != 1) {
        const Version stored = Version::Parse(VersionString());
        for (auto& migration : _migrations)
            if (stored < migration->TargetVersion() && !IsMigrationApplied(*migration))
                ApplyMigration(*migration);
    }
    // Also done on the first session; otherwise the second would read the default "0.0.0" and
    // treat every migration as due.
    SetVersionString(Version::GetCorrectVersionString(_appVersion));
}

bool Migrator::IsMigrationApplied(const Migration& migration) const { return _store.GetInt(GetMigrationPrefsKey(migration), 0) != 0; }

std::string Migrator::GetMigrationPrefsKey(const Migration& migration)
{
    // typeid of a polymorphic reference gives the concrete class, so each migration class has its
    // own key. Renaming or moving a class changes its key and loses its mark.
    return std::regex_replace(utils::QualifiedTypeName(typeid(migration)), std::regex("::"), ".");
}

void Migrator::ApplyMigration(Migration& migration)
{
    migration.Migrate();
    _store.SetInt(GetMigrationPrefsKey(migration), 1);
}

} // namespace mibble::services::session
