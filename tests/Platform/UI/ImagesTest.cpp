/*
 * Checks that both kinds of image work as graphics for pointer hits, using a small canvas set up
 * anew for each kind, and that the alpha accessors read and write the image's colour itself.
 */
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/RectTransform.h"

#include "Platform/Engine/Screen.h"

#include <gtest/gtest.h>


namespace Vorek::Platform::UI {
namespace {

using Engine::Color;
using Engine::SceneObject;

// A canvas over a 100 by 100 screen with one full-screen child holding the graphic.
template <class G>
struct OnCanvas {
    // Member initialisers run before this body, so the graphic is already on the child when it is
    // parented and given its rectangle.
    OnCanvas()
    {
        canvas.AddPart<Canvas>();
        child.transform().SetParent(&canvas.transform(), false);
        auto& rect = child.AddPart<RectTransform>();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
    }

    // Declared first, so the screen is in place before the objects are made and outlasts them.
    Engine::Screen::Scope screen{{100, 100, 160.0f}};
    SceneObject canvas{"Canvas"};
    SceneObject child{"Graphic"};
    G& graphic = child.AddPart<G>();
};

// The point (50, 50) is the middle of the 100 by 100 screen, inside the stretched child, so only
// the flag can turn the hit into a miss.
TEST(UIImages, AnImageAndARawImageAreGraphicsThatPointersHitByTheirFlagAndDepth)
{
    OnCanvas<Image> image;
    OnCanvas<RawImage> raw;
    for (Graphic* graphic : {static_cast<Graphic*>(&image.graphic), static_cast<Graphic*>(&raw.graphic)}) {
        EXPECT_EQ(graphic->sceneObject().GetPart<Graphic>(), graphic) << "found as the object's graphic";
        EXPECT_TRUE(graphic->Raycast({50.0f, 50.0f}));
        graphic->raycastTarget = false;
        EXPECT_FALSE(graphic->Raycast({50.0f, 50.0f})) << "not a raycast target";
        graphic->raycastTarget = true;
        graphic->alpha(0.0f);
        EXPECT_TRUE(graphic->Raycast({50.0f, 50.0f})) << "a transparent image still takes pointers";
    }
}

TEST(UIImages, AlphaChangesOnlyTheAlphaOfTheColour)
{
    Image image;
    image.color = {0.2f, 0.4f, 0.6f, 1.0f};
    image.alpha(0.5f);
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);
    // Replacing the whole colour replaces its alpha too: black is opaque, so the 0.5 set before is
    // gone.
    image.color = Color::black();
    EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
}

} // namespace
} // namespace Vorek::Platform::UI
