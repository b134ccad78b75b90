// One record for a word of any word topic, though the animals keep theirs in a record of their own.
#pragma once
#include "content/Game.h"
#include "content/provider/AssetData.h"
#include "content/provider/AssetFilterType.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace mibble::games::words {

class ILearningWordsAssetAdapter {
public:
    virtual ~ILearningWordsAssetAdapter() = default;
    // Null when the topic has no record of the word on the device. A packaged one is decoded on helper threads and
    // comes a few frames later: the game asks for words while the child watches.
    virtual engine::Task<std::shared_ptr<content::LearningWordsAssetData>> GetDefaultData(content::Game game, std::string level,
        content::AssetFilter filter, bool useCompression) = 0;
    // The content keys (level id, "_", topic name) present on the device.
    virtual std::vector<std::string> GetLoadedMap() const = 0;
    // "_" and the topic's name: a level id followed by it is that word's content key.
    virtual std::string GetAssetModifier(content::Game game) const = 0;
};

} // namespace mibble::games::words
