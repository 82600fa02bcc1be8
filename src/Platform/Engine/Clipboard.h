#pragma once

// The system clipboard. Headless: it holds the last text put on it, for tests and the
// console to read back.

#include <string>

namespace Vorek::Platform::Engine {

struct Clipboard {
    static void SetText(std::string text) { Buffer() = std::move(text); }
    static const std::string& Text() { return Buffer(); }

private:
    static std::string& Buffer()
    {
        static std::string buffer;
        return buffer;
    }
};

} // namespace Vorek::Platform::Engine
