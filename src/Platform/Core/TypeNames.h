#pragma once

#include <string>
#include <typeinfo>

namespace Vorek::Platform::Core {

// The readable name of a class, with its namespaces ("Vorek::Views::ViewsRoot");
// the compiler's own name when it cannot be read.
std::string FullTypeName(const char* mangledName);
inline std::string FullTypeName(const std::type_info& type) { return FullTypeName(type.name()); }
// The class's own name, without the scopes around it ("ViewsRoot"); scopes inside
// template arguments or parentheses stay.
std::string ShortTypeName(const std::type_info& type);

} // namespace Vorek::Platform::Core
