// The shapes a stage shows: the figure topic's content keys that the pack can draw. A key without a picture entry
// is left out with a log line, so one bad key never takes the stage down.
#pragma once
#include "engine/json/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace mibble::content {
class IGameContentOrderProvider;
class PackagedResources;
} // namespace mibble::content

namespace mibble::games::figures {

struct FigureEntry {
    std::string key;
    engine::json::Value entry;
};

// Distinct keys in content order.
std::vector<std::string> DistinctFigureKeys(const content::IGameContentOrderProvider& order);
std::vector<FigureEntry> DrawableFigures(const content::IGameContentOrderProvider& order, content::PackagedResources& pack);

} // namespace mibble::games::figures
