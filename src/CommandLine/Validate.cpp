/*
 * Checks a content folder and reports the result as text and an exit code. Faults from installing
 * the view templates and from checking the configuration are gathered into one list before
 * anything is printed, so one run shows them together. The verdict counts distinct files rather
 * than faults.
 */
#include "CommandLine/Validate.h"

#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Installers/ViewTemplatesInstaller.h"
#include "Platform/Engine/Engine.h"

#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace Vorek::CommandLine {

int ValidateContent(const std::filesystem::path& folder, const std::filesystem::path& dataFolder, std::ostream& out)
{
    // Stays empty when an engine is already current; otherwise the one made here lives until the
    // function returns.
    std::unique_ptr<Platform::Engine::Engine> engine;
    if (!Platform::Engine::Engine::HasCurrent())
        engine = std::make_unique<Platform::Engine::Engine>(Platform::Engine::EngineSettings{.persistentDataPath = dataFolder});

    std::vector<Configs::ContentError> faults;
    // The templates first, as at the start: the content names them.
    auto templates = std::make_shared<Configs::ViewTemplates>();
    Installers::ViewTemplatesInstaller::Install(folder, *templates, faults);
    for (Configs::ContentError& fault : Configs::ConfigsLoader(folder, templates).Check())
        faults.push_back(std::move(fault));

    if (faults.empty()) {
        out << "vorek: the content of " << folder.string() << " is sound\n";
        return 0;
    }
    // A set, so three faults spread over two files give "2 files have faults".
    std::set<std::filesystem::path> files;
    for (const Configs::ContentError& fault : faults) {
        out << fault.what() << "\n";
        files.insert(fault.file());
    }
    out << "vorek: the content of " << folder.string() << " is not sound: " << files.size()
        << (files.size() == 1 ? " file has faults\n" : " files have faults\n");
    return kContentFaultsExitCode;
}

} // namespace Vorek::CommandLine
