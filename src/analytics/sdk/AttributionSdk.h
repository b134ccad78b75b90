// The attribution service as the app uses it, and a back end for a build without that service: it sends
// nothing and reports at once that no attribution is to be had.
#pragma once
#include "corvel/core/PlainValue.h"

#include <functional>
#include <map>
#include <string>

namespace mibble::analytics {

class IAttributionSdk {
public:
    struct Receiver {
        std::function<void(const std::string& conversionData)> onSuccess;
        std::function<void(const std::string& error)> onError;
    };
    virtual ~IAttributionSdk() = default;
    virtual void Init(const std::string& devKey, const std::string& appId, Receiver receiver) = 0;
    virtual void AnonymizeUser(bool anonymize) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // Throws std::runtime_error for text the service would not have sent.
    virtual corvel::Params ParseCallback(const std::string& text) = 0;
};

class NullAttributionSdk : public IAttributionSdk {
public:
    void Init(const std::string&, const std::string&, Receiver receiver) override { _receiver = std::move(receiver); }
    void AnonymizeUser(bool) override {}
    void Start() override
    {
        if (_receiver.onError)
            _receiver.onError("the attribution service is not connected");
    }
    void SetCustomerUserId(const std::string&) override {}
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    corvel::Params ParseCallback(const std::string& text) override;

private:
    Receiver _receiver;
};

} // namespace mibble::analytics
