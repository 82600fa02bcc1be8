/*
 * Follows a gallery view's pages while pictures are requested, shown and unloaded, using a
 * resource store in which loads stay pending until CompleteLoads is called. Pictures fills the
 * entity and has to run before Bind. A click on the gallery button changes the entity's state and
 * the event system's Execute carries that to the view, while page turns go through the scroll snap
 * directly. The last test checks how the system builds the gallery entity from the configured
 * picture sets.
 */
#include "Views/Panels/PanelWorld.h"

#include "Configs/UI/GalleryConfig.h"
#include "Constants.h"
#include "Events/GameEventSystems.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Systems/UISystems/Gallery/InitializeGallerySystem.h"
#include "Views/Gallery/GalleryView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vorek::Testing {
namespace {

using Platform::Engine::Color;
using Views::Gallery::GalleryObject;
using Views::Gallery::GalleryView;

class GalleryViewTest : public ::testing::Test {
protected:
    GalleryViewTest()
    {
        auto config = std::make_shared<Configs::GalleryConfig>();
        config->GalleryObject =
            Platform::Engine::SharedPart(panels.Template<GalleryObject>(Views::PanelViewTemplates::GalleryObject));
        panels.configs->GalleryConfig = config;
    }

    // A gallery of `count` pictures "p0", "p1", ..., each with a sprite.
    void Pictures(int count)
    {
        auto items = std::make_shared<std::vector<std::shared_ptr<::GalleryObjectData>>>();
        for (int i = 0; i < count; ++i) {
            const std::string path = std::string("p").append(std::to_string(i));
            // Each picture needs a sprite in the store, since a path without one finishes loading
            // with no sprite.
            panels.resources.AddSprite(path);
            items->push_back(std::make_shared<::GalleryObjectData>(::GalleryObjectData{path, {400.0f, 300.0f}}));
        }
        gallery.ReplaceGallery(items, 0);
        // The state is added closed, and only if the entity has none, so a second call keeps the
        // state it finds.
        if (!gallery.hasGalleryState()) gallery.AddGalleryState(false);
    }

    GalleryView& Bind()
    {
        return panels.Bind<GalleryView>(panels.Template<GalleryView>(Views::PanelViewTemplates::GalleryView), gallery);
    }
    void Press(GalleryView& view)
    {
        view.galleryButton->Click();
        // Delivers the state change made by the click, so the view has opened or closed by the
        // time this returns.
        static_cast<Platform::Ecs::IExecuteSystem&>(events).Execute();
    }

    // The paths the shown pages hold, in the order they were loaded.
    static std::vector<std::string> Shown(const GalleryView& view)
    {
        std::vector<std::string> paths;
        for (const GalleryObject* page : view.viewedObjects) paths.push_back(page->imagePath);
        return paths;
    }

    PanelWorld panels;
    // Refers to an entity of the world in panels, so panels has to be declared before it; the same
    // holds for events.
    GameEntity& gallery = panels.world.contexts.game->CreateEntity();
    GalleryStateEventSystem events{panels.world.contexts};
};

TEST_F(GalleryViewTest, OpensAtTheFirstPictureWithItsNeighbourBlackUntilLoaded)
{
    Pictures(4);
    GalleryView& view = Bind();
    EXPECT_FALSE(view.galleryRoot->sceneObject().activeSelf()) << "loaded closed";
    EXPECT_TRUE(view.viewedObjects.empty());
    Press(view);
    EXPECT_TRUE(view.galleryRoot->sceneObject().activeSelf());
    EXPECT_TRUE(view.targetImage->enabled);
    EXPECT_EQ(view.scrollSnap->CurrentPage(), 0);
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"p0", "p1"}));
    for (const GalleryObject* page : view.viewedObjects) {
        EXPECT_EQ(page->image->color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(page->image->sprite, nullptr);
    }
    // Only a ceiling is checked: a page and its two neighbours make three requests at most.
    EXPECT_LE(panels.resources.pendingCount(), 3);
    panels.resources.CompleteLoads();
    // The colour tints the sprite, so black hides the page while it waits and white shows the
    // picture in its own colours.
    for (const GalleryObject* page : view.viewedObjects) {
        EXPECT_EQ(page->image->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
        ASSERT_NE(page->image->sprite, nullptr);
        EXPECT_EQ(page->image->sprite->name, page->imagePath);
        EXPECT_FLOAT_EQ(page->aspectRationFitter->aspectRatio, 400.0f / 300.0f);
    }
    EXPECT_EQ(panels.resources.loadedCount(), 2);

    view.scrollSnap->ChangePage(2);
    // The order is the current page, the next, then the previous one. Page 1 was already shown and
    // stays, while page 0 is more than one step away and is dropped.
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"p2", "p3", "p1"}));
    panels.resources.CompleteLoads();
    EXPECT_EQ(panels.resources.References("p0"), 0) << "a page no longer shown is unloaded";
    EXPECT_EQ(panels.resources.loadedCount(), 3);
    const float width = view.horizontalScroll->viewSize().x;
    // Page 2 of 4 has its middle at 2.5 widths and the content's centre is at 2, so the page sits
    // half a width to the right.
    EXPECT_FLOAT_EQ(view.viewedObjects[0]->transform().localPosition().x, width * 2 + width / 2 - width * 4 / 2);

    // Closing and opening again starts at the first picture.
    Press(view);
    EXPECT_FALSE(view.galleryRoot->sceneObject().activeSelf());
    EXPECT_FALSE(view.targetImage->enabled);
    Press(view);
    EXPECT_EQ(view.scrollSnap->CurrentPage(), 0);
    EXPECT_EQ(Shown(view), (std::vector<std::string>{"p0", "p1"}));
    EXPECT_TRUE(gallery.hasGallery());
}

TEST_F(GalleryViewTest, OnePictureLoadsNoNeighbourAndAMissingResourceShowsWhite)
{
    auto items = std::make_shared<std::vector<std::shared_ptr<::GalleryObjectData>>>();
    // No sprite is registered for this path, so its load ends with nothing to show. The page must
    // still turn white, or it would stay black as if loading.
    items->push_back(std::make_shared<::GalleryObjectData>(::GalleryObjectData{"Frames/Base/None", {1.0f, 1.0f}}));
    gallery.ReplaceGallery(items, 0);
    // The state is open before the binding, so the view shows its page at once and no press is
    // needed.
    gallery.AddGalleryState(true);
    GalleryView& view = Bind();
    ASSERT_EQ(Shown(view), (std::vector<std::string>{"Frames/Base/None"}));
    panels.resources.CompleteLoads();
    const GalleryObject& page = *view.viewedObjects[0];
    EXPECT_EQ(page.image->sprite, nullptr);
    EXPECT_EQ(page.image->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(GalleryViewTest, ALateLoadDoesNotLandOnAPageReusedForAnotherPicture)
{
    Pictures(6);
    GalleryView& view = Bind();
    Press(view);
    // Pages turned before the first loads complete: the page objects now show other
    // pictures.
    view.scrollSnap->ChangePage(3);
    // Opening asks for p0 and p1, page 3 adds p3, p4 and p2, and page 4 adds p5. All of them are
    // still pending here, although the pages for p0, p1 and p2 have moved on to other pictures.
    view.scrollSnap->ChangePage(4);
    // Six is one request for each picture, so asking twice for a path that is already pending
    // would break this limit.
    EXPECT_LE(panels.resources.pendingCount(), 6);
    panels.resources.CompleteLoads();
    ASSERT_EQ(Shown(view), (std::vector<std::string>{"p4", "p5", "p3"}));
    for (const GalleryObject* page : view.viewedObjects) {
        ASSERT_NE(page->image->sprite, nullptr);
        EXPECT_EQ(page->image->sprite->name, page->imagePath) << "each page shows its own picture";
    }
    // The loads for pages that moved on still finish, but no reference to them may remain; just
    // p3, p4 and p5 stay loaded.
    for (const char* late : {"p0", "p1", "p2"}) EXPECT_EQ(panels.resources.References(late), 0) << late;
    EXPECT_EQ(panels.resources.loadedCount(), 3);
}

TEST_F(GalleryViewTest, APageBackFromThePoolWithItsPathIsNotLoadedAgain)
{
    Pictures(2);
    GalleryView& view = Bind();
    Press(view);
    panels.resources.CompleteLoads();
    // The count before the call is the baseline, since opening the gallery has already started
    // requests.
    const int started = panels.resources.requestsStarted();
    GalleryObject& page = *view.viewedObjects[0];
    // Setting the path the page already holds plays the part of its return from the pool: no new
    // request starts and the sprite stays in place.
    page.SetImage(page.imagePath, {400.0f, 300.0f});
    EXPECT_EQ(panels.resources.requestsStarted(), started);
    EXPECT_NE(page.image->sprite, nullptr);
}

TEST(InitializeGallerySystemTest, TheGalleryHoldsEverySetInPageOrderAndAsksForItsViewClosed)
{
    PanelWorld panels;
    auto config = std::make_shared<Configs::GalleryConfig>();
    const auto set = [&](const std::string& name, std::vector<std::string> paths) {
        std::vector<std::shared_ptr<::GalleryObjectData>> list;
        for (const std::string& path : paths)
            list.push_back(std::make_shared<::GalleryObjectData>(::GalleryObjectData{path, {1.0f, 1.0f}}));
        // The sets go in as Ostrane, Frames, then GalleryArt/Base. The expected order matches
        // neither this nor the alphabetical one, which would put f1 first, so it has to come from
        // the system. Within a set the paths keep their order, b1 before b2.
        config->pathesByDirectory.insert_or_assign(name, std::move(list));
    };
    set("GalleryArt/Ostrane", {"o1"});
    set("Frames/Base", {"f1"});
    set("GalleryArt/Base", {"b1", "b2"});
    panels.configs->GalleryConfig = config;
    Systems::UISystems::InitializeGallerySystem system(panels.world.contexts);
    system.Initialize();
    GameContext& game = *panels.world.contexts.game;
    ASSERT_TRUE(game.hasGallery());
    std::vector<std::string> paths;
    for (const auto& item : *game.gallery().Items) paths.push_back(item->Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"b1", "b2", "f1", "o1"}));
    GameEntity& gallery = *game.galleryEntity();
    EXPECT_EQ(gallery.gallery().CurrentIndex, 0);
    // The gallery names its view by a path, and the request for that view is raised although the
    // state is still closed.
    EXPECT_EQ(gallery.poolObjectSamplePath().Path, Constants::Views::GalleryView);
    EXPECT_FALSE(gallery.galleryState().IsOpened);
    EXPECT_TRUE(gallery.isInNeedView());
    EXPECT_TRUE(gallery.isIgnoredByInputSystem());
    EXPECT_FALSE(gallery.isSavableEntity());
}

} // namespace
} // namespace Vorek::Testing
