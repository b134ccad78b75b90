/*
 * Registers the SDK entry and the two clients that are built on it, each through a factory holding
 * its own copy of its address.
 */
#include "corvel/CorvelInstaller.h"

#include "corvel/kestrel/Kestrel.h"
#include "corvel/vantrix/Vantrix.h"

namespace mibble::corvel {

void InstallCorvel(engine::Container& container, CorvelSettings settings, CorvelPorts ports)
{
    // The copied ports still refer to the caller's store, files and network, which must outlive
    // the entry.
    container.BindSingle<Corvel>([ports, geo = settings.geoUrl](engine::Container&) { return new Corvel(ports, geo); });
    container.BindSingle<Kestrel>([url = settings.collectorUrl](engine::Container& c) { return new Kestrel(c.Resolve<Corvel>({}, "Kestrel"), url); });
    container.BindSingle<Vantrix>([url = settings.experimentUrl](engine::Container& c) { return new Vantrix(c.Resolve<Corvel>({}, "Vantrix"), url); });
}

} // namespace mibble::corvel
