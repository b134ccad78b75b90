// HTTP and HTTPS over libcurl's multi interface: transfers move on only when polled, so no call waits.
#pragma once
#include "engine/ports/Http.h"

#include <filesystem>
#include <map>
#include <memory>

namespace mibble::platform {

class CurlHttp final : public engine::IHttp {
public:
    // Certificates are checked against the system's authorities, or against `caFile` when one is given.
    explicit CurlHttp(std::filesystem::path caFile = {});
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    RequestId Start(const engine::HttpRequest& request) override;
    void Cancel(RequestId id) override;
    std::vector<std::pair<RequestId, engine::HttpResponse>> Poll() override;
    std::size_t InFlight() const override { return _transfers.size() + _refused.size(); }

private:
    struct Transfer;
    std::filesystem::path _caFile;
    void* _multi = nullptr;
    RequestId _nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
    // Requests failed before they began, handed out by the next Poll like any other.
    std::vector<std::pair<RequestId, engine::HttpResponse>> _refused;
};

} // namespace mibble::platform
