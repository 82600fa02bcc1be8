/*
 * Tests how an action's target description yields a tag, a readable name and a game entity. Small
 * helpers build the descriptions, and a world is set up with one game entity for each way of
 * finding a target. Targets that depend on the running process take two steps: the process
 * identifier finds an entity in the logic context, and an identifier stored there finds the entity
 * in the game context. Targets given by a tag go straight to the game context.
 */
#include "Configs/EditorConstants/SOValue.h"
#include "Contexts/ContextsExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using Vorek::Configs::EditorConstants::StringSOValue;

std::shared_ptr<StringSOValue> Asset(std::string value)
{
    auto asset = std::make_shared<StringSOValue>();
    asset->value = std::move(value);
    return asset;
}

// The defaults let a case state just the fields it is about. Many cases still fill in tags that
// their target type must ignore, so reading the wrong field would change the result.
ActionTargetInfo Target(ActionTargetType type, std::string tag = {}, std::shared_ptr<StringSOValue> soTag = nullptr,
                        std::string processingTag = {})
{
    ActionTargetInfo target;
    target.TargetType = type;
    target.Tag = std::move(tag);
    target.SOTag = std::move(soTag);
    target.ProcessingTag = std::move(processingTag);
    return target;
}

// Identifiers of the action-process entities (logicConfig) and of the game entities.
constexpr std::uint64_t kFullProcess = 500;      // TriggeredObjectId and ActionsGraphUserId
constexpr std::uint64_t kBareProcess = 501;      // neither
constexpr std::uint64_t kDanglingProcess = 502;  // both name identifiers no game entity holds
constexpr std::uint64_t kNoProcess = 999;        // no entity in either context
constexpr std::uint64_t kTriggered = 11;         // held in game only
// Held in game by the "graph user" entity and named by the full process's ActionsGraphUserId.
constexpr std::uint64_t kGraphUser = 12;

// A world with one game entity behind each kind of target.
struct World {
    World()
    {
        auto& full = logic.CreateEntity();
        full.AddUnsavableId(kFullProcess);
        full.AddTriggeredObjectId(kTriggered);
        full.AddActionsGraphUserId(kGraphUser);
        logic.CreateEntity().AddUnsavableId(kBareProcess);
        auto& dangling = logic.CreateEntity();
        dangling.AddUnsavableId(kDanglingProcess);
        // No game entity gets 77 or 78, so for this process the first step of the lookup succeeds
        // and the second finds nothing.
        dangling.AddTriggeredObjectId(77);
        dangling.AddActionsGraphUserId(78);

        Make("triggered").AddUnsavableId(kTriggered);
        Make("graph user").AddUnsavableId(kGraphUser);
        Make("processing").AddActionProcessingTag("door");
        Make("tagged").AddTag("lamp");
        Make("asset tagged").AddTag("asset-lamp");
    }

    // Creates the entity and files it under a name for the expectations. Names must be unique, as
    // a repeated one would replace the earlier pointer in the map.
    GameEntity& Make(const std::string& name)
    {
        GameEntity& entity = game.CreateEntity();
        byName[name] = &entity;
        return entity;
    }

    // An empty name stands for no entity. A misspelled one makes at() throw, so a typing error in
    // a case can't pass as an expected null.
    GameEntity* Named(const std::string& name) const { return name.empty() ? nullptr : byName.at(name); }

    // Must stay above the two references, because members are initialized in order of declaration
    // and both references bind to contexts held by this one.
    Contexts contexts;
    GameContext& game = *contexts.game;
    LogicConfigContext& logic = *contexts.logicConfig;
    std::map<std::string, GameEntity*> byName;
};

} // namespace

// Whether the asset is set decides, not whether its string has content: without an asset the plain
// tag is used.
TEST(ActionTargetInfo, GetTagPrefersTheAssetsString)
{
    struct Case {
        std::string tag;
        std::shared_ptr<StringSOValue> soTag;
        std::string expected;
    };
    const Case cases[] = {
        {"lamp", nullptr, "lamp"},
        {"", nullptr, ""},
        {"lamp", Asset("asset-lamp"), "asset-lamp"},
        {"", Asset("asset-lamp"), "asset-lamp"},
        {"lamp", Asset(""), ""}, // an asset holding nothing still wins
    };
    for (const auto& c : cases) {
        // The inner parentheses keep the choice apart from the joined text and avoid reading
        // through an unset asset.
        SCOPED_TRACE("Tag '" + c.tag + "', SOTag " + (c.soTag ? "'" + c.soTag->value + "'" : "unset"));
        EXPECT_EQ(Target(ActionTargetType::TagId, c.tag, c.soTag).GetTag(), c.expected);
    }
}

// The tag shown is the one GetTag chooses, so "lamp" with an asset gives "Tag: asset-lamp". None,
// and the value 9 that stands for an unknown type, give an empty name and no exception.
TEST(ActionTargetInfo, GetTargetNameNamesEveryKindOfTarget)
{
    struct Case {
        ActionTargetInfo target;
        std::string expected;
    };
    const Case cases[] = {
        {Target(ActionTargetType::None, "lamp", nullptr, "door"), ""},
        {Target(ActionTargetType::TriggerObject, "lamp", nullptr, "door"), "TriggerObject"},
        {Target(ActionTargetType::ProcessingTag, "lamp", nullptr, "door"), "ProcessingTag: door"},
        {Target(ActionTargetType::TagId, "lamp", nullptr, "door"), "Tag: lamp"},
        {Target(ActionTargetType::TagId, "lamp", Asset("asset-lamp")), "Tag: asset-lamp"},
        {Target(ActionTargetType::GraphUserObject, "lamp", nullptr, "door"), "GraphUser"},
        {Target(static_cast<ActionTargetType>(9), "lamp", nullptr, "door"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target.TargetType));
        EXPECT_EQ(c.target.GetTargetName(), c.expected);
    }
}

// For a trigger object, process 500 is found in the logic context, its TriggeredObjectId is 11,
// and the game entity with identifier 11 is the result. A gap at any step gives null: no process,
// no identifier on it, or no entity behind the identifier.
TEST(ActionTargetInfo, GetEntityFindsTheTargetThroughTheIndices)
{
    struct Case {
        const char* what;
        ActionTargetInfo target;
        std::uint64_t process;
        std::string expected; // a name of the world's entities, or empty for none
    };
    // The tag cases mostly pass a process that does not exist, which shows that tags are resolved
    // without one. Passing 11 as the process finds nothing although a game entity holds it, since
    // processes are looked up in the logic context. Tags are matched by exact case: "Door" does
    // not find "door".
    const Case cases[] = {
        {"trigger object of the process", Target(ActionTargetType::TriggerObject), kFullProcess, "triggered"},
        {"process without TriggeredObjectId", Target(ActionTargetType::TriggerObject), kBareProcess, ""},
        {"triggered object missing", Target(ActionTargetType::TriggerObject), kDanglingProcess, ""},
        {"no process entity", Target(ActionTargetType::TriggerObject), kNoProcess, ""},
        {"process identifier held in game only", Target(ActionTargetType::TriggerObject), kTriggered, ""},
        {"processing tag", Target(ActionTargetType::ProcessingTag, "lamp", nullptr, "door"), kNoProcess, "processing"},
        {"processing tag in another case", Target(ActionTargetType::ProcessingTag, "", nullptr, "Door"), kFullProcess,
         ""},
        {"tag", Target(ActionTargetType::TagId, "lamp", nullptr, "door"), kNoProcess, "tagged"},
        {"tag of the asset", Target(ActionTargetType::TagId, "lamp", Asset("asset-lamp")), kNoProcess, "asset tagged"},
        {"tag nobody holds", Target(ActionTargetType::TagId, "torch"), kFullProcess, ""},
        {"graph user of the process", Target(ActionTargetType::GraphUserObject), kFullProcess, "graph user"},
        {"process without ActionsGraphUserId", Target(ActionTargetType::GraphUserObject), kBareProcess, ""},
        {"graph user missing", Target(ActionTargetType::GraphUserObject), kDanglingProcess, ""},
        {"graph user without process", Target(ActionTargetType::GraphUserObject), kNoProcess, ""},
        {"none", Target(ActionTargetType::None, "lamp", nullptr, "door"), kFullProcess, ""},
        {"unknown kind", Target(static_cast<ActionTargetType>(9), "lamp", nullptr, "door"), kFullProcess, ""},
    };
    World world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares addresses, so an entity with equal components would not do; a case without a
        // result expects null.
        EXPECT_EQ(c.target.GetEntity(world.logic, world.game, c.process), world.Named(c.expected));
    }
}
