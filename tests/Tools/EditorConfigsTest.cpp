/*
 * Checks that the shared editor settings are absent until something stores one, and that a stored
 * one comes back as the same object.
 */
#include "Tools/EditorConfigs.h"

#include "Configs/Localization/Localization.h"

#include <gtest/gtest.h>

#include <memory>

using Vorek::Tools::EditorConfigs;

TEST(EditorConfigs, TheGameAssignsNoInstance)
{
    EXPECT_EQ(EditorConfigs::Instance(), nullptr);
    EXPECT_FALSE(EditorConfigs::IsInitialized);

    // A tool that sets one reads it back as stored.
    auto settings = std::make_shared<EditorConfigs>();
    settings->Localization = std::make_shared<Vorek::Configs::Localization>();
    EditorConfigs::instance = settings;
    EXPECT_EQ(EditorConfigs::Instance(), settings.get());
    EXPECT_EQ(EditorConfigs::Instance()->Localization, settings->Localization);
    // The instance is static and would outlive this test, so it is cleared again.
    EditorConfigs::instance.reset();
}
