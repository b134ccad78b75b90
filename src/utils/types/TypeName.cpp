/*
 * Turns type_info into readable text through the C++ ABI's demangler, falling back to the raw name
 * when that fails.
 */
#include "utils/types/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace mibble::utils {

std::string QualifiedTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    auto name = QualifiedTypeName(type);
    // Namespaces end at the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    // For "ns::Box<ns::Item>" only the first "::" is at depth 0, which leaves "Box<ns::Item>".
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace mibble::utils
