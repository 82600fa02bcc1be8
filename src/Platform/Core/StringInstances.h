#pragma once

// std::string compiled once. In C++20 the standard library leaves its own
// declaration of the one copy of std::string out (the compiled library lacks the
// members C++20 added), so that every file makes again each member it calls: about
// seventy functions in every unoptimized object. The precompiled headers of the
// Debug build include this header first; the declaration below sends those calls to
// StringInstances.cpp, which makes every member once. An optimized build does not
// include it and inlines as before; a file compiled without the precompiled header
// makes its own copies, which the linker folds.

#include <string>

extern template class std::basic_string<char>;
