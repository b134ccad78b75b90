// The catalogue the app builds: each key is bound to the code that loads its asset (a template function, a picture
// from the pack). What a load gives is freed when its last holder lets go, so releasing needs no work here.
#pragma once
#include "content/assets/IAssetCatalogue.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace mibble::content::assets {

class AssetCatalogue : public IAssetCatalogue {
public:
    using Loader = std::function<engine::Task<std::any>()>;

    // Replaces what the key was bound to.
    void Add(std::string key, Loader loader) { _loaders[std::move(key)] = std::move(loader); }
    // An asset that is already in memory.
    template <typename T> void AddValue(std::string key, std::shared_ptr<T> value)
    {
        Add(std::move(key), [value]() { return Ready(std::any(value)); });
    }
    bool Contains(const std::string& key) const { return _loaders.contains(key); }

    // Throws std::out_of_range for a key that names nothing.
    engine::Task<std::any> Load(AssetReference reference) override;
    void Release(const AssetReference&) override {}

private:
    static engine::Task<std::any> Ready(std::any value);

    std::map<std::string, Loader> _loaders;
};

} // namespace mibble::content::assets
