/*
 * Picks a configuration key by the kind of document, keeps the address found there, and on a click
 * hands it to the opener if it has the form of a web address. Until Construct has run the address
 * is empty, and OpenURL only logs a warning.
 */
#include "ui/components/links/URLComponent.h"

#include "services/remote_config/IRemoteConfigService.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cctype>

namespace mibble::ui::components {

void URLComponent::Start()
{
    if (_button)
        _click = _button->OnClick([this] { OpenURL(); });
}

void URLComponent::Construct(services::remote_config::IRemoteConfigService& remoteConfigService)
{
    const char* key = nullptr;
    switch (_url) {
    case SupportURL::TermsOfUse: key = "terms_of_use"; break;
    case SupportURL::PrivacyPolicy: key = "privacy_policy"; break;
    case SupportURL::BillingTerms: key = "billingTerms"; break;
    }
    if (key)
        _urlData = remoteConfigService.GetValue(key).StringValue();
}

bool URLComponent::IsWebAddress(const std::string& text)
{
    std::string lower(text.size(), ' ');
    // std::tolower is undefined for negative values, so each character goes in as unsigned.
    std::transform(text.begin(), text.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // The length of the scheme, 8 or 7, or 0 when neither was found; capitals in the scheme are
    // accepted.
    std::size_t hostStart = lower.starts_with("https://") ? 8 : lower.starts_with("http://") ? 7 : 0;
    // A host must follow: the bare scheme fails, and so does a third slash.
    if (hostStart == 0 || hostStart >= text.size() || text[hostStart] == '/')
        return false;
    // No blanks or control characters: the address goes to another program as one argument.
    return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

void URLComponent::OpenURL()
{
    if (!IsWebAddress(_urlData)) {
        engine::Log::Warning("A document link is not a web address, so it was not opened");
        return;
    }
    if (_open)
        _open(_urlData);
}

} // namespace mibble::ui::components
