// Which parts of a downloaded record a caller wants; no filter at all means every part.
#pragma once
#include <optional>
#include <set>

namespace mibble::content {

enum class AssetFilterType { Sprite = 0, AudioClip = 1, Video = 2 };
using AssetFilter = std::optional<std::set<AssetFilterType>>;

inline bool Wants(const AssetFilter& filter, AssetFilterType part) { return !filter || filter->contains(part); }

} // namespace mibble::content
