#include "Contexts/Contexts.h"
#include "Feature.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

void PrintHelp()
{
    std::cout << "usage: vorek [--frames N]\n"
                 "  --frames N   run N frames, then quit (default 3)\n";
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            continue;
        }
        std::cerr << "vorek: unknown option " << arg << "\n";
        PrintHelp();
        return 2;
    }

    Contexts& contexts = Contexts::sharedInstance();
    Feature frame("Main");
    frame.Initialize();
    for (int i = 0; i < frames; ++i) {
        frame.Execute();
        frame.Cleanup();
    }
    frame.TearDown();

    int entities = 0;
    for (auto* context : contexts.allContexts()) entities += context->count();
    std::cout << "vorek: " << contexts.allContexts().size() << " contexts, " << frames << " frames, " << entities
              << " entities\n";
    return 0;
}
