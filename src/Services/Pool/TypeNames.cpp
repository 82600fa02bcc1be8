/*
 * Turns type_info names into readable ones through the C++ ABI demangler; the short form is cut
 * out of the full one.
 */
#include "Services/Pool/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vorek::Services::Pool {

std::string FullTypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    // A name the demangler rejects is returned in its raw form.
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string full = FullTypeName(type);
    // Template arguments carry scopes of their own: cut at the last scope before them.
    const std::size_t arguments = full.find('<');
    // In "A::Box<B::C>" the search starts at '<' and runs backwards, so "Box<B::C>" is left.
    const std::size_t scope = full.rfind("::", arguments == std::string::npos ? std::string::npos : arguments);
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

} // namespace Vorek::Services::Pool
