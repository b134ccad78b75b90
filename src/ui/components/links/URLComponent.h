// A button that opens one of the app's documents for parents, at the address remote configuration gives.
#pragma once
#include "engine/di/SignalBus.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace mibble::engine {
class Button;
}
namespace mibble::services::remote_config {
class IRemoteConfigService;
}

namespace mibble::ui::components {

enum class SupportURL { TermsOfUse = 0, PrivacyPolicy = 1, BillingTerms = 2 };

class URLComponent : public engine::Component {
public:
    // Hands an address to the system's browser.
    using Opener = std::function<void(const std::string&)>;

    URLComponent(SupportURL url, engine::Button& button, Opener open) : _url(url), _button(button), _open(std::move(open)) {}
    // Reads the address once; later changes of remote configuration do not reach this button.
    void Construct(services::remote_config::IRemoteConfigService& remoteConfigService);
    // Only a web address is handed on: remote text is never opened as a file, a program or another scheme.
    void OpenURL();
    const std::string& UrlData() const { return _urlData; }

    static bool IsWebAddress(const std::string& text);

protected:
    void Start() override;

private:
    SupportURL _url;
    engine::Weak<engine::Button> _button;
    Opener _open;
    std::string _urlData;
    engine::Subscription _click;
};

} // namespace mibble::ui::components
