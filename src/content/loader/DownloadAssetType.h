// The kind of one file on the content server, which picks the loader that fetches and keeps it.
#pragma once

namespace mibble::content {

enum class DownloadAssetType { Image = 0, Video = 1, Audio = 2 };

} // namespace mibble::content
