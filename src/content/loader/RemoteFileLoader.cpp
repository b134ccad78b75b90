/*
 * Fetches a file over HTTP, lets the derived loader check or convert the body in ToStored, and
 * keeps the result on disk under a hashed name. LoadFromWeb runs the loop and takes its pauses
 * from RetryWait; Store then writes the file and its marker. Derived loaders ask Cached before
 * they read the file. File name and marker come from the same hash, so a read must use the same
 * hashKey as the download.
 */
#include "content/loader/RemoteFileLoader.h"

#include "content/loader/CacheHash.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/ports/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>

namespace mibble::content {

using engine::Log;

RemoteFileLoader::RemoteFileLoader(LoaderDevices& devices, int requestMaxTimeout, std::string kindWord, std::string extension)
    : _devices(devices)
    , _savePath(devices.dataFolder / "Assets")
    , _requestMaxTimeout(requestMaxTimeout)
    , _kindWord(std::move(kindWord))
    , _extension(std::move(extension))
{
}

double RemoteFileLoader::RetryWait(int attempts, int requestMaxTimeout)
{
    // Past 2^30 the cap has long been reached; stopping there keeps the power finite.
    double wait = std::pow(double(DelayMultiplier), std::clamp(attempts, 0, 30));
    // With a cap of 60, failures 1, 2, 5 and 6 wait 2, 4, 32 and 60 seconds; a cap of 0 retries at
    // once. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    return std::clamp(wait, 0.0, double(std::max(requestMaxTimeout, 0)));
}

engine::Task<bool> RemoteFileLoader::LoadFromWeb(std::string url, std::string hashKey, bool needCache)
{
    int attempts = 0;
    std::vector<std::uint8_t> stored;
    while (true) {
        Log::Info("Try download {}", _kindWord);
        Log::Info("URL = {}", url);
        engine::HttpRequest request;
        request.url = url;
        auto response = co_await _devices.http.Send(request);
        bool readable = false;
        if (response.Ok()) {
            try {
                stored = ToStored(response.body);
                readable = true;
            } catch (const std::exception& error) {
                // Whatever the decoder refuses is as good as not having arrived.
                Log::Warning("{}", error.what());
            }
        }
        if (readable)
            break;
        Log::Info("Failed!");
        // The one answer that ends the loop without a file. Any other status, 404 and 500
        // included, is retried, and so is a successful answer whose body ToStored refused.
        if (response.status == FILE_NOT_EXIST_RESPONSE_CODE) {
            Log::Info("request response with code {}", response.status);
            Log::Info("code {} = probably file not exist", response.status);
            co_return false;
        }
        Log::Info("request failed with code {}", static_cast<std::int64_t>(response.status));
        // Counted before the wait is computed, so the first pause is 2 seconds and not 1, unless
        // the cap is lower.
        ++attempts;
        double wait = RetryWait(attempts, _requestMaxTimeout);
        Log::Info("Retry after {} seconds countdown", wait);
        co_await engine::Delay(wait);
    }
    Log::Info("Request result = Success");
    // Outside the try block above: an error while storing goes to the caller and does not start
    // another download.
    if (needCache)
        Store(stored, hashKey);
    co_return true;
}

void RemoteFileLoader::Store(const std::vector<std::uint8_t>& bytes, const std::string& hashKey)
{
    _devices.files.CreateDirectories(_savePath);
    // The write is whole or not at all, and the marker follows it, so a broken file is never marked.
    _devices.files.WriteAtomic(CacheFile(hashKey), bytes);
    _devices.preferences.SetInt(GetHash(hashKey), 1);
}

bool RemoteFileLoader::Cached(const std::string& hashKey) const { return _devices.preferences.GetInt(GetHash(hashKey)) != 0; }

std::filesystem::path RemoteFileLoader::CacheFile(const std::string& hashKey) const
{
    // The extension is part of the file name but not of the marker, so two kinds of file must not
    // use the same hashKey.
    return _savePath / (GetHash(hashKey) + _extension);
}

} // namespace mibble::content
