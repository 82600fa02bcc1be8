#pragma once

#include <string>
#include <typeinfo>

namespace Vorek::Services::Pool {

// The readable name of a class, with its namespaces ("Vorek::Views::ViewsRoot").
std::string FullTypeName(const std::type_info& type);
// The class's own name, without namespaces ("ViewsRoot").
std::string ShortTypeName(const std::type_info& type);

} // namespace Vorek::Services::Pool
