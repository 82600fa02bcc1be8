/*
 * Demangles type names through the C++ ABI library; ShortTypeName then scans that result for the
 * end of the enclosing scopes.
 */
#include "Platform/Core/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vorek::Platform::Core {

std::string FullTypeName(const char* mangledName)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = FullTypeName(type);
    // The last "::" outside template arguments and parentheses ends the qualification.
    std::size_t start = 0;
    // In "A::B<C::D>" the first "::" sets start to 3; the second lies at depth 1 and is passed
    // over, leaving "B<C::D>".
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace Vorek::Platform::Core
