#pragma once

// The commands that put text inscriptions on places and take them away again, and
// the one that hides an inscription behind a gyroscope search. Each keeps only the
// values it was made with, so one object serves every command it is appended to.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include "Logic/Actions/Graffiti/GraffitiCommands.h"

#include <string>

namespace Vorek::Logic::Actions::Graffiti {

// A savable entity with GyroHiddenGraffiti and the catch view "GyroHiddenGraffitiView",
// which raises GyroEventComplete for it once the player has turned the device.
class SpawnGyroHiddenGraffiti final : public ILogicCommand {
public:
    static constexpr const char* ViewPath = "GyroHiddenGraffitiView";

    SpawnGyroHiddenGraffiti(std::string key, std::string tag, std::string placeId, ::InscriptionScriptType type)
        : key(std::move(key)), tag(std::move(tag)), placeId(std::move(placeId)), type(type)
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string key;
    const std::string tag;
    const std::string placeId;
    const ::InscriptionScriptType type;
};

} // namespace Vorek::Logic::Actions::Graffiti
