// The one copy of std::string's members (see StringInstances.h).

#include "Platform/Core/StringInstances.h"

template class std::basic_string<char>;
