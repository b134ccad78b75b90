// The check every audio list passes: one record per source id, ids compared exactly (case counts).
#pragma once
#include <set>
#include <string>
#include <vector>

namespace mibble::services::configs {

template <typename Record> bool NoDuplicateSourceIds(const std::vector<Record>& records)
{
    std::set<std::string> ids;
    for (const auto& record : records)
        if (!ids.insert(record.sourceId).second)
            return false;
    return true;
}

} // namespace mibble::services::configs
