/*
 * Checks that a pool of reactions is created with an empty table when its id is first asked for,
 * and that later requests with that id return the same entity.
 */
#include "Logic/LogicConfigExtentions.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

namespace {

TEST(LogicConfigExtentionsTest, APoolIsMadeOnFirstUseAndFoundByItsIdAfterwards)
{
    Contexts contexts;
    LogicConfigContext& context = *contexts.logicConfig;
    LogicConfigEntity& wait = Vorek::Logic::LogicConfigExtentions::GetReactionsByParamIndexPool(context, "wait");
    EXPECT_EQ(wait.reactionsByParamIndexPool().PoolId, "wait");
    ASSERT_TRUE(wait.hasReactionsByParamIndex());
    EXPECT_TRUE(wait.reactionsByParamIndex().Value->empty());

    (*wait.reactionsByParamIndex().Value)[3] = nullptr;
    EXPECT_EQ(&Vorek::Logic::LogicConfigExtentions::GetReactionsByParamIndexPool(context, "wait"), &wait);
    EXPECT_EQ(wait.reactionsByParamIndex().Value->size(), 1u) << "a found pool keeps its table";
    EXPECT_NE(&Vorek::Logic::LogicConfigExtentions::GetReactionsByParamIndexPool(context, "other"), &wait);
    // Three requests with two different ids leave two pool entities, so finding a pool adds none.
    EXPECT_EQ(context.GetGroup(LogicConfigMatcher::ReactionsByParamIndexPool()).count(), 2);
}

} // namespace
