/*
 * Puts a name into a caption: WithName("Hi {0}", "Ann") gives "Hi Ann", and without "{0}" nothing
 * changes.
 */
#include "onboarding/look/NameText.h"

namespace mibble::onboarding {

std::string WithName(std::string caption, const std::string& name)
{
    auto at = caption.find("{0}");
    if (at != std::string::npos)
        caption.replace(at, 3, name);
    return caption;
}

std::string Possessive(const std::string& name) { return name + "'s"; }

} // namespace mibble::onboarding
