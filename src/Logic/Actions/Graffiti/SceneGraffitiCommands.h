#pragma once

// The commands that put text inscriptions on places and take them away again, and
// the one that hides an inscription behind a gyroscope search. Each keeps only the
// values it was made with, so one object serves every command it is appended to.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <string>

namespace Vorek::Logic::Actions::Graffiti {

// Flags Destructed every text inscription and every gyroscope-hidden one that is not
// out of the screen, and frees their Tag and ActionProcessingTag at once.
class ClearSceneGraffitiesAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// One text inscription on the place pointId, with the inscription logic of scriptType
// attached. Without the place nothing happens. An empty tag takes the key.
class SpawnGraffitiTextWithLogicAction final : public ILogicCommand {
public:
    SpawnGraffitiTextWithLogicAction(std::string groupId, std::string pointId, std::string keyId, std::string tagId,
                                     ::InscriptionScriptType scriptType, std::string graffitiBatchInfo)
        : groupId(std::move(groupId)),
          pointId(std::move(pointId)),
          keyId(std::move(keyId)),
          tagId(tagId.empty() ? this->keyId : std::move(tagId)),
          scriptType(scriptType),
          graffitiBatchInfo(std::move(graffitiBatchInfo))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string groupId;
    const std::string pointId;
    const std::string keyId;
    const std::string tagId;
    const ::InscriptionScriptType scriptType;
    const std::string graffitiBatchInfo;
};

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
