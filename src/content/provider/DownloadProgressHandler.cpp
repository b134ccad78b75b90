#include "content/provider/DownloadProgressHandler.h"

namespace mibble::content {

void DownloadProgressHandler::CallProgressEvent(const std::string& assetKey, float loadPercent)
{
    auto it = _progressHandler.find(assetKey);
    if (it == _progressHandler.end())
        return;
    // The listener may remove itself while it runs.
    auto listener = it->second;
    listener(loadPercent);
}

} // namespace mibble::content
