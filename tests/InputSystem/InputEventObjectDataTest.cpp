/*
 * Checks that a PartialViewEventaData held through a shared pointer to its base type can be
 * recovered by dynamic_cast with its Index intact, while a plain InputEventObjectData does not
 * pass for one.
 */
#include "InputSystem/PartialViewEventaData.h"

#include <gtest/gtest.h>

#include <memory>

TEST(InputEventObjectData, ATouchedRangeTravelsAsTheBaseData)
{
    const std::shared_ptr<InputSystem::InputEventObjectData> data =
        std::make_shared<InputSystem::PartialViewEventaData>(3);
    const auto* partial = dynamic_cast<const InputSystem::PartialViewEventaData*>(data.get());
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->Index, 3);

    const std::shared_ptr<InputSystem::InputEventObjectData> plain =
        std::make_shared<InputSystem::InputEventObjectData>();
    EXPECT_EQ(dynamic_cast<const InputSystem::PartialViewEventaData*>(plain.get()), nullptr);
}
