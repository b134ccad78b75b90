// Readable names of C++ types, for messages and for tags that must name a type exactly.
#pragma once
#include <string>
#include <typeinfo>

namespace mibble::utils {

// The qualified name, as in "mibble::flow::MainMenuState".
std::string QualifiedTypeName(const std::type_info& type);
// The name without its namespaces, as in "MainMenuState".
std::string ShortTypeName(const std::type_info& type);

} // namespace mibble::utils
