// One download listener per key: the first to subscribe hears the progress (0..1) until it is removed.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace mibble::content {

class DownloadProgressHandler {
public:
    using Listener = std::function<void(float)>;

    void Add(const std::string& assetKey, Listener action) { _progressHandler.try_emplace(assetKey, std::move(action)); }
    void Remove(const std::string& assetKey) { _progressHandler.erase(assetKey); }
    void CallProgressEvent(const std::string& assetKey, float loadPercent);

private:
    std::map<std::string, Listener> _progressHandler;
};

} // namespace mibble::content
