#include "Logic/ScriptNodes/HeldComponent.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vorek::Logic::HeldComponent;

// The one-read answer must be the has-then-get pair's for every entity of a context
// that has lived through adds, replaces, removes and destroys, with slots reused and
// spread over more than one page of the columns.
TEST(HeldComponentTest, AgreesWithTheAccessorsThroughAddsReplacesRemovesAndReusedSlots)
{
    Contexts contexts;
    LogicConfigContext& logicConfig = *contexts.logicConfig;
    std::vector<LogicConfigEntity*> entities;
    for (int i = 0; i < 3000; ++i) {
        LogicConfigEntity& entity = logicConfig.CreateEntity();
        if (i % 2 == 0) entity.AddNextScriptNode("n-" + std::to_string(i));
        if (i % 3 == 0) entity.AddLogicScriptNode("id-" + std::to_string(i));
        entities.push_back(&entity);
    }
    for (std::size_t i = 0; i < entities.size(); ++i) {
        LogicConfigEntity& entity = *entities[i];
        if (i % 5 == 0 && entity.hasNextScriptNode()) entity.RemoveNextScriptNode();
        if (i % 7 == 0) entity.ReplaceNextScriptNode("replaced-" + std::to_string(i));
    }
    // Destroyed entities give their slots to new ones that hold other components.
    for (std::size_t i = 0; i < entities.size(); i += 11) {
        entities[i]->Destroy();
        LogicConfigEntity& reused = logicConfig.CreateEntity();
        if (i % 2 == 1) reused.AddLogicScriptNode("reused-" + std::to_string(i));
        entities[i] = &reused;
    }

    int held = 0;
    for (LogicConfigEntity* entity : entities) {
        const auto* next = HeldComponent<const ::NextScriptNode>(*entity, LogicConfigComponentsLookup::NextScriptNode);
        const auto* id = HeldComponent<const ::LogicScriptNode>(*entity, LogicConfigComponentsLookup::LogicScriptNode);
        ASSERT_EQ(next != nullptr, entity->hasNextScriptNode()) << entity->slot();
        ASSERT_EQ(id != nullptr, entity->hasLogicScriptNode()) << entity->slot();
        if (next != nullptr) {
            EXPECT_EQ(next, &entity->nextScriptNode());
            ++held;
        }
        if (id != nullptr) {
            EXPECT_EQ(id->ID, entity->logicScriptNode().ID);
        }
    }
    EXPECT_GT(held, 1000);
}

} // namespace
