// The word topics' records through the shared asset provider.
#pragma once
#include "content/provider/IAssetProvider.h"
#include "games/words/assets/ILearningWordsAssetAdapter.h"

namespace mibble::games::words {

// Implements the word games' asset interface on top of the shared provider, keeping no records or
// other state of its own.
class LearningWordsAssetAdapter final : public ILearningWordsAssetAdapter {
public:
    explicit LearningWordsAssetAdapter(content::IAssetProvider& assetProvider) : _assetProvider(assetProvider) {}

    engine::Task<std::shared_ptr<content::LearningWordsAssetData>> GetDefaultData(content::Game game, std::string level,
        content::AssetFilter filter, bool useCompression) override;
    std::vector<std::string> GetLoadedMap() const override;
    std::string GetAssetModifier(content::Game game) const override;

private:
    // Held by reference, not owned: the provider must outlive this adapter and any GetDefaultData
    // task still running.
    content::IAssetProvider& _assetProvider;
};

} // namespace mibble::games::words
