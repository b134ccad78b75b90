/*
 * Looks up the loader bound to a reference's key and awaits it, passing on whatever asset it
 * gives.
 */
#include "content/assets/AssetCatalogue.h"

#include <stdexcept>

namespace mibble::content::assets {

engine::Task<std::any> AssetCatalogue::Load(AssetReference reference)
{
    auto found = _loaders.find(reference.Text());
    if (found == _loaders.end())
        throw std::out_of_range("no packaged asset at " + reference.Text());
    // A copy, so that Add can rebind the key during the wait without destroying the callable that
    // is running.
    Loader loader = found->second;
    co_return co_await loader();
}

engine::Task<std::any> AssetCatalogue::Ready(std::any value) { co_return value; }

} // namespace mibble::content::assets
