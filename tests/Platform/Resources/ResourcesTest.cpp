/*
 * Follows sprites through the life of a load: LoadAsync queues a request, CompleteLoads finishes
 * the queued ones and runs their callbacks, and UnloadAsset gives one reference back. Sprites come
 * either from AddSprite or from image files below a content folder. The callbacks write into
 * locals of the test, so those must live until CompleteLoads has run.
 */
#include "Platform/Resources/Resources.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Vorek::Platform::Resources {
namespace {

namespace fs = std::filesystem;

TEST(Resources, LoadsCompleteAtTheNextCallAndShareOneRequestPerPath)
{
    Resources resources;
    resources.AddSprite("Art/Owl");
    std::vector<std::string> completed;
    // The inner lambda copies who, because it runs long after this call has returned, while
    // completed is shared by reference.
    const auto record = [&](std::string who) {
        return [&completed, who](const std::shared_ptr<Render::Sprite>& sprite) {
            completed.push_back(who + ":" + (sprite ? sprite->name : "none"));
        };
    };
    resources.LoadAsync("Art/Owl", record("a"));
    resources.LoadAsync("Art/Owl", record("b"));
    resources.LoadAsync("Art/None", record("c"));
    EXPECT_TRUE(completed.empty()) << "never in the call that asks";
    // Three loads are waiting, but two of them name the same path, so there are two requests.
    EXPECT_EQ(resources.pendingCount(), 2);
    EXPECT_EQ(resources.requestsStarted(), 2);

    // A load asked for by a completion waits for the next call.
    resources.LoadAsync("Art/Owl", [&](const std::shared_ptr<Render::Sprite>&) {
        resources.LoadAsync("Art/Owl", record("d"));
    });
    // The result counts requests, not callbacks: "Art/Owl" runs three of them and "Art/None" one,
    // yet it is 2.
    EXPECT_EQ(resources.CompleteLoads(), 2);
    EXPECT_EQ(completed, (std::vector<std::string>{"a:Art/Owl", "b:Art/Owl", "c:none"}));
    // One reference for each finished load of the path: a, b and the load that asks for d. The
    // load for d is still waiting.
    EXPECT_EQ(resources.References("Art/Owl"), 3);
    EXPECT_EQ(resources.CompleteLoads(), 1);
    EXPECT_EQ(completed.back(), "d:Art/Owl");
    EXPECT_EQ(resources.CompleteLoads(), 0);
}

TEST(Resources, TheLastUnloadTakesTheSpriteOutOfMemory)
{
    Resources resources;
    resources.AddSprite("Art/Owl");
    std::vector<std::shared_ptr<Render::Sprite>> held;
    for (int i = 0; i < 2; ++i)
        resources.LoadAsync("Art/Owl", [&](const std::shared_ptr<Render::Sprite>& sprite) { held.push_back(sprite); });
    resources.CompleteLoads();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0], held[1]);
    resources.UnloadAsset(held[0]);
    EXPECT_EQ(resources.loadedCount(), 1);
    resources.UnloadAsset(held[1]);
    EXPECT_EQ(resources.loadedCount(), 0);
    // Unloading a sprite that is already gone, or null, changes nothing, and the count does not
    // fall below zero.
    resources.UnloadAsset(held[1]);
    resources.UnloadAsset(nullptr);
    EXPECT_EQ(resources.References("Art/Owl"), 0);
}

TEST(Resources, AContentImageResolvesAndAPathOutsideTheFolderDoesNot)
{
    const fs::path root = Testing::FreshTempFolder("vorek-resources");
    fs::create_directories(root / "Resources" / "Art");
    std::ofstream(root / "Resources" / "Art" / "Owl.png") << "png";
    // This file does exist beside the content folder, so "../Secret" gives null because of where
    // it leads and not because nothing is there.
    std::ofstream(root / "Secret.png") << "png";
    {
        Resources resources(root / "Resources");
        EXPECT_TRUE(Resources::HasCurrent());
        EXPECT_EQ(&Resources::Current(), &resources);
        std::vector<std::string> names;
        // "Art/../Art/Owl" would lead back to the existing image and is still refused, as is the
        // empty path.
        for (const char* path : {"Art/Owl", "../Secret", "/etc/passwd", "Art/../Art/Owl", "", "Art/Cat"})
            resources.LoadAsync(path, [&names](const std::shared_ptr<Render::Sprite>& sprite) {
                names.push_back(sprite ? sprite->name : "none");
            });
        resources.CompleteLoads();
        EXPECT_EQ(names, (std::vector<std::string>{"Art/Owl", "none", "none", "none", "none", "none"}));
    }
    EXPECT_FALSE(Resources::HasCurrent());
    fs::remove_all(root);
}

} // namespace
} // namespace Vorek::Platform::Resources
