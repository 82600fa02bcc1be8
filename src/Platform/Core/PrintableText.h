#pragma once

// Bytes from outside (a file's content) made safe to show in a message on a
// terminal: printable UTF-8 stays as it is; control characters, C1 controls and
// bytes that are not UTF-8 are written as escapes (\x00, \u009B, \xFF), so that no
// NUL cuts a message short and no escape sequence reaches the terminal.

#include <string>
#include <string_view>

namespace Vorek::Platform::Core {

std::string PrintableText(std::string_view bytes);

} // namespace Vorek::Platform::Core
