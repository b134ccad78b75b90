// The download loop the three file loaders share: retry with a doubling wait until the file arrives whole and
// readable, or the server says it does not exist; then keep it in the cache and mark it.
#pragma once
#include "content/loader/LoaderDevices.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mibble::content {

class RemoteFileLoader {
public:
    static constexpr int DelayMultiplier = 2;
    static constexpr long FILE_NOT_EXIST_RESPONSE_CODE = 403;

    virtual ~RemoteFileLoader() = default;
    RemoteFileLoader(const RemoteFileLoader&) = delete;
    RemoteFileLoader& operator=(const RemoteFileLoader&) = delete;

    // False only when the server answers 403; anything else is retried without end.
    engine::Task<bool> LoadFromWeb(std::string url, std::string hashKey, bool needCache);
    // The marker, not the file, says whether a file is cached.
    bool Cached(const std::string& hashKey) const;

    // How long to wait after the given number of failures in a row.
    static double RetryWait(int attempts, int requestMaxTimeout);

protected:
    RemoteFileLoader(LoaderDevices& devices, int requestMaxTimeout, std::string kindWord, std::string extension);
    std::filesystem::path CacheFile(const std::string& hashKey) const;
    // The bytes to keep for a downloaded body; throws when the body is not a whole file of this kind.
    virtual std::vector<std::uint8_t> ToStored(const std::vector<std::uint8_t>& body) = 0;

    LoaderDevices& _devices;
    std::filesystem::path _savePath;

private:
    void Store(const std::vector<std::uint8_t>& bytes, const std::string& hashKey);

    int _requestMaxTimeout;
    std::string _kindWord;
    std::string _extension;
};

} // namespace mibble::content
