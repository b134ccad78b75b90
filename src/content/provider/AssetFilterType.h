// Which parts of a downloaded record a caller wants (no filter at all means every part), and where a packaged one is
// decoded.
#pragma once
#include <optional>
#include <set>

namespace mibble::content {

enum class AssetFilterType { Sprite = 0, AudioClip = 1, Video = 2 };
using AssetFilter = std::optional<std::set<AssetFilterType>>;

inline bool Wants(const AssetFilter& filter, AssetFilterType part) { return !filter || filter->contains(part); }

// `Ahead` decodes a packaged record's pictures and sounds on a helper thread, and gives it some frames later: for a
// record asked for while the child watches, such as a menu tile's as it scrolls in.
enum class Decoding { InFrame, Ahead };

} // namespace mibble::content
