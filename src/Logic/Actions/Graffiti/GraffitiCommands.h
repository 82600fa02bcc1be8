#pragma once

// The commands by which the story graphs make, check and clear inscriptions: a text
// with its logic on a given place (and the two mood-text commands that follow it), a
// batch of texts on their places, an inscription batch spawned one entry per run,
// the watchable inscriptions of each room, and the scene's texts cleared.
//
// Inscriptions made here take their tags over from any live holder
// (Extentions::TagExtentions); the iterate and check commands answer the waiting
// graphs on an answer tag (LogicControlExtentions::AnswerWaitingGraph). Each command
// keeps only the values it was made with, so one object serves every command it is
// appended to.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <memory>
#include <string>

class GameEntity;

namespace Vorek::Configs {
class GraffitiesBatch;
class InscriptionsBatch;
} // namespace Vorek::Configs

namespace Vorek::Logic::Actions::Graffiti {

// Attaches the inscription logic of `type` (the rooms configuration's asset for it,
// as a fresh runtime) to the inscription, named by its Tag, with the triggered object
// and lane of the command that spawned it; user priority Object, graph priority
// Default. The inscription holds its tag, so it is what a lookup of the tag finds:
// it is attached as it is, without the lookup. An inscription without a tag, or a
// type without an asset, gets no logic. Returns whether it attached.
bool AttachInscriptionLogic(Contexts& contexts, const LogicConfigEntity& command, GameEntity& inscription,
                            ::InscriptionScriptType type);

// One text inscription on the place `pointId`, with the logic of `scriptType`. A place
// id that names no place spawns nothing.
class SpawnGraffitiTextWithLogicAction final : public ILogicCommand {
public:
    // An empty tag becomes the key.
    SpawnGraffitiTextWithLogicAction(std::string groupId, std::string pointId, std::string keyId, std::string tagId,
                                     ::InscriptionScriptType scriptType, std::string graffitiBatchInfo);
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string groupId;
    const std::string pointId;
    const std::string keyId;
    const std::string tagId;
    const ::InscriptionScriptType scriptType;
    const std::string graffitiBatchInfo;
};

// Shows the bad-mood text on the tagged entity while Shark is above Love on the
// character, else the good one (a tie is good). LocalizationKey stays.
class CompareMoodGraffitiTextCommand final : public ILogicCommand {
public:
    CompareMoodGraffitiTextCommand(std::string goodKey, std::string badKey, std::string tagId)
        : goodKey(std::move(goodKey)), badKey(std::move(badKey)), tagId(std::move(tagId))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // Nothing without the tagged entity, its Text, the character or his mood values.
    static void CompareAction(Contexts& contexts, const std::string& tagId, const std::string& goodKey,
                              const std::string& badKey);

    const std::string goodKey;
    const std::string badKey;
    const std::string tagId;
};

// The same with keys drawn from the rooms configuration's mood lists: one of Love's
// for the good text, then one of Shark's for the bad.
class SetRandomMoodTextToGraffiti final : public ILogicCommand {
public:
    explicit SetRandomMoodTextToGraffiti(std::string tagId) : tagId(std::move(tagId)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::string tagId;
};

// Every item of the batch on its place, in list order: watchable texts, tagged with
// the key and a running number of the items placed ("key_0", ...) unless the batch is
// WithoutTag, with the batch's logic unless its Type is None. An item whose place is
// missing is skipped and takes no number.
class SpawnGraffitiBatchAction final : public ILogicCommand {
public:
    explicit SpawnGraffitiBatchAction(std::shared_ptr<const Configs::GraffitiesBatch> batch) : batch(std::move(batch)) {}
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    const std::shared_ptr<const Configs::GraffitiesBatch> batch;
};

// Spawns the entry of the inscription batch at the index of the iterator tagged
// `iteratorTagId` (made, savable, at the first run and after the last) and answers
// "incomplete", or `complete` for the last entry, which ends the iterator. A batch
// without entries spawns nothing and answers `complete` with an error line.
class IterateGraffitiAction final : public ILogicCommand {
public:
    IterateGraffitiAction(std::string iteratorTagId, std::string markAs,
                          std::shared_ptr<const Configs::InscriptionsBatch> graffities, std::string incomplete,
                          std::string complete)
        : iteratorTagId(std::move(iteratorTagId)), markAs(std::move(markAs)), graffities(std::move(graffities)),
          incomplete(std::move(incomplete)), complete(std::move(complete))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    // The batch id its inscriptions carry: the decimal text of an integer identity of
    // the asset, the same in every run of the game (taken from the asset's name).
    static std::string BatchId(const Configs::InscriptionsBatch& batch);

    const std::string iteratorTagId;
    const std::string markAs;
    const std::shared_ptr<const Configs::InscriptionsBatch> graffities;
    const std::string incomplete;
    const std::string complete;
};

// Destroys the watchable inscriptions marked Watched, then marks those of the current
// room.
class MarkCurrentRoomGraffitiAsWatchedAndClearAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Answers "incomplete" while a watchable inscription lives, else "complete".
class CheckAnyGraffitiAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Flags every text and gyroscope inscription Destructed, out-of-screen ones apart, and
// frees their Tag and ActionProcessingTag at once.
class ClearSceneGraffitiesAction final : public ILogicCommand {
public:
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;
};

// Spawn records of an older authoring form; the game neither makes nor reads them.
struct GraffitiSpawnLogic {
    virtual ~GraffitiSpawnLogic() = default;
    virtual const std::string& Key() const = 0;
    virtual const std::string& ScriptLogic() const = 0;
};

struct ShowHudGraffitiSpawnLogic final : GraffitiSpawnLogic {
    const std::string& Key() const override { return key; }
    const std::string& ScriptLogic() const override { return scriptLogic; }

    std::string key;
    std::string scriptLogic;
};

struct SceneGraffitiSpawnLogic final : GraffitiSpawnLogic {
    const std::string& Key() const override { return key; }
    const std::string& ScriptLogic() const override { return scriptLogic; }

    std::string key;
    std::string room;
    std::string scriptLogic;
};

} // namespace Vorek::Logic::Actions::Graffiti
