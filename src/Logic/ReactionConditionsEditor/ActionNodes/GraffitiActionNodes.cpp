/*
 * Builds the commands that spawn, iterate, mark, check and clear graffiti from the fields of graph
 * nodes. ReadFields stores the graph's values, and GetLogic makes a new command object from them
 * on each call. The text node also overrides ChangeReaction to add a second command that sets the
 * text by mood. Those two commands are linked only by the tag or key they carry, so GetLogic and
 * ChangeReaction have to agree on it.
 */
#include "Logic/ReactionConditionsEditor/ActionNodes/GraffitiActionNodes.h"

#include "Components/EnumNames.h"
#include "Configs/Logic/InscriptionSpawnLogic.h"
#include "Configs/Logic/ScriptableObjectLogicConfigs/InscriptionsBatch.h"
#include "Logic/Actions/Graffiti/GraffitiCommands.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Graph/Graph.h"
#include "Platform/Graph/NodeFields.h"

namespace Vorek::ReactionConditionsEditor {

namespace Commands = Logic::Actions::Graffiti;

std::shared_ptr<ILogicCommand> ClearSceneGraffitiesActionNode::GetLogic() const
{
    return std::make_shared<Commands::ClearSceneGraffitiesAction>();
}

// ----- text with logic -----

void SpawnGraffitiTextWithLogicActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    AtPoint = fields.String("AtPoint");
    Key = fields.String("Key");
    IsRngMoodKey = fields.Bool("IsRngMoodKey");
    KeyBad = fields.String("KeyBad");
    Type = fields.Enum<::InscriptionScriptType>("Type", Type);
    TagId = fields.String("TagId");
    GroupId = fields.String("GroupId");
}

// In random mood mode the label leaves out Key, as the command does. The word "null" for an empty
// AtPoint is for display only; GetLogic passes the empty text on.
std::string SpawnGraffitiTextWithLogicActionNode::DisplayName() const
{
    if (IsRngMoodKey) return "Graffiti text rng mood";
    return "Graffiti text: " + Key + " at point: " + (AtPoint.empty() ? std::string("null") : AtPoint) +
           "; type: " + std::string(Platform::Core::EnumName(Type));
}

// Names the inscription in random mood mode. With TagId "door" the result is "door"; with an empty
// TagId it is the node's UID, so the follow-up command still has a name to go by. Both GetLogic
// and ChangeReaction must take the tag from here, or the mood text would look for a different
// inscription from the one spawned.
std::string SpawnGraffitiTextWithLogicActionNode::RngTag() const { return TagId.empty() ? UID() : TagId; }

std::shared_ptr<ILogicCommand> SpawnGraffitiTextWithLogicActionNode::GetLogic() const
{
    // Key and KeyBad play no part in this mode: the tag fills both the key and the tag position.
    if (IsRngMoodKey) {
        const std::string tag = RngTag();
        return std::make_shared<Commands::SpawnGraffitiTextWithLogicAction>(GroupId, AtPoint, tag, tag, Type,
                                                                            std::string());
    }
    // TagId goes through as it is, even when empty; the fallback to Key is made only in
    // ChangeReaction.
    return std::make_shared<Commands::SpawnGraffitiTextWithLogicAction>(GroupId, AtPoint, Key, TagId, Type,
                                                                        std::string());
}

void SpawnGraffitiTextWithLogicActionNode::ChangeReaction(LogicConfigEntity& reactionEntity) const
{
    // The mood text runs right after the spawn, on the inscription it has just made.
    if (IsRngMoodKey) {
        Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(
            reactionEntity, std::make_shared<Commands::SetRandomMoodTextToGraffiti>(RngTag()));
        // Leaving here keeps the two mood commands exclusive: a filled KeyBad adds no comparison
        // in random mode.
        return;
    }
    // Without a second text there is nothing to choose between, so the spawn stays the node's only
    // command.
    if (KeyBad.empty()) return;
    // The last argument tells the command which inscription to work on. With Key "hello", KeyBad
    // "leave" and an empty TagId it receives "hello", "leave", "hello"; with TagId "wall" the last
    // one is "wall".
    Logic::ReactionsLogicExtentions::AddVerticalLogicCommand(
        reactionEntity,
        std::make_shared<Commands::CompareMoodGraffitiTextCommand>(Key, KeyBad, TagId.empty() ? Key : TagId));
}

// ----- batches -----

void SpawnGraffitiBatchActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    Batch = fields.Asset<Configs::GraffitiesBatch>("Batch", "graffiti batch");
}

std::string SpawnGraffitiBatchActionNode::DisplayName() const
{
    // Batch is null until an asset has been read, so the label checks it and then shows the prefix
    // alone.
    return "Spawn graffiti batch: " + (Batch ? Batch->name : std::string());
}

std::shared_ptr<ILogicCommand> SpawnGraffitiBatchActionNode::GetLogic() const
{
    return std::make_shared<Commands::SpawnGraffitiBatchAction>(Batch);
}

void IterateGraffitiActionNode::ReadFields(Platform::Graph::NodeFields& fields)
{
    VerticalCommandLogicNode::ReadFields(fields);
    IteratorTagId = fields.String("IteratorTagId");
    MarkAs = fields.String("MarkAs");
    // These two pass their present values as defaults, so a graph that leaves them out keeps the
    // texts set in the class; IteratorTagId and MarkAs have no such default.
    complete = fields.String("complete", complete);
    incomplete = fields.String("incomplete", incomplete);
    Graffities = fields.Asset<Configs::InscriptionsBatch>("Graffities", "inscriptions batch");
}

std::string IterateGraffitiActionNode::DisplayName() const
{
    return "IterateGraffities: " + (Graffities ? Graffities->name : std::string());
}

std::shared_ptr<ILogicCommand> IterateGraffitiActionNode::GetLogic() const
{
    // The incomplete text goes before the complete one, the reverse of the order in which they are
    // read. Swapping them would still compile.
    return std::make_shared<Commands::IterateGraffitiAction>(IteratorTagId, MarkAs, Graffities, incomplete, complete);
}

// ----- watchable inscriptions -----

std::shared_ptr<ILogicCommand> MarkCurrentRoomGraffitiAsWatchedAndClearActionNode::GetLogic() const
{
    return std::make_shared<Commands::MarkCurrentRoomGraffitiAsWatchedAndClearAction>();
}

std::shared_ptr<ILogicCommand> CheckAnyGraffitiActionNode::GetLogic() const
{
    return std::make_shared<Commands::CheckAnyGraffitiAction>();
}

// A new graffiti node class has to be added here under its exact class name; the text is not
// checked against the type.
void RegisterGraffitiActionNodeTypes(Platform::Graph::NodeTypeRegistry& registry)
{
    registry.Register<ClearSceneGraffitiesActionNode>("ClearSceneGraffitiesActionNode");
    registry.Register<SpawnGraffitiTextWithLogicActionNode>("SpawnGraffitiTextWithLogicActionNode");
    registry.Register<SpawnGraffitiBatchActionNode>("SpawnGraffitiBatchActionNode");
    registry.Register<IterateGraffitiActionNode>("IterateGraffitiActionNode");
    registry.Register<MarkCurrentRoomGraffitiAsWatchedAndClearActionNode>("MarkCurrentRoomGraffitiAsWatchedAndClearActionNode");
    registry.Register<CheckAnyGraffitiActionNode>("CheckAnyGraffitiActionNode");
}

} // namespace Vorek::ReactionConditionsEditor
