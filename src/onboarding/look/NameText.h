// Captions that carry the child's name. The name is typed by a parent and the captions come from remote
// configuration, so neither is ever read as a format: "{0}" is replaced once, literally, and nothing else changes.
#pragma once
#include <string>

namespace mibble::onboarding {

std::string WithName(std::string caption, const std::string& name);
// "Ann" becomes "Ann's".
std::string Possessive(const std::string& name);

} // namespace mibble::onboarding
