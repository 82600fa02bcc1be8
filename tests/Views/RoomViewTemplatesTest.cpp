/*
 * Builds room view templates from a JSON fixture and checks the outcome from both sides. A good
 * file must give objects whose parts sit together and refer to one another, and copies must refer
 * to their own parts. A broken file must raise a ContentError with the file and the exact field,
 * and leave nothing of it registered. The second half works by damaging one field of the good
 * fixture at a time.
 */
#include "Views/RoomViewTemplates.h"

#include "Game/GameEntity.h"
#include "ComponentListeners/MeshRendererListener.h"
#include "ComponentListeners/SpriteRendererListener.h"
#include "ComponentListeners/TextListener.h"
#include "ComponentListeners/TransformListener.h"
#include "Configs/ConfigsLoader.h"
#include "Configs/ContentError.h"
#include "Configs/Views/ViewTemplates.h"
#include "Platform/Core/Json.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Services/Pool/IPoolObject.h"
#include "Services/TestEngine.h"
#include "Views/RoomGraffitiImageView.h"
#include "Views/RoomGraffitiMeshView.h"
#include "Views/RoomGraffitiTextPlaceView.h"
#include "Views/RoomImageObjectViewPoolObj.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vorek::Views {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Platform::Engine::SceneObject;
using Platform::Engine::Vector2;

// Built from the path this source was compiled under, so the source folder has to be present where
// the test runs.
const fs::path fixtureFolder = fs::path(__FILE__).parent_path() / "fixtures";

// Reads the file anew on each call, so a test may change the result freely.
Json Fixture() { return Configs::ConfigsLoader::ReadObject(fixtureFolder / "RoomViews.json"); }

template <class View>
View& ViewOf(const Configs::ViewTemplates& templates, const std::string& name)
{
    // An unknown name and a view of another type both end as null here, and the throw then fails
    // the test with the template's name instead of a crash. The templates keep ownership of the
    // returned view.
    auto* view = dynamic_cast<View*>(templates.Find(name).get());
    if (view == nullptr) throw std::logic_error(name + " is not the expected view");
    return *view;
}

// The width and height of a centred 2D box collider.
Vector2 BoxSize(const Platform::Physics::PolygonCollider2D& collider)
{
    // Starting from 0 works because the box is centred: x from -1.25 to 1.25 gives 2.5. A box from
    // 1 to 3 would measure 3 and not 2, so this does not suit colliders placed off centre.
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    for (const Vector2& p : collider.points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {maxX - minX, maxY - minY};
}

// Only the kinds built here: the fog views' recipes are checked with the fog views.
Json WithoutFogViews(Json asset)
{
    // The asset is taken by value, so the caller's JSON keeps its fog views.
    asset["Templates"].erase("TestBlackout");
    asset["Templates"].erase("TestIntervalPause");
    return asset;
}

class RoomViewTemplatesTest : public ::testing::Test {
protected:
    // Turns the outcome into a value: empty when the file was taken, otherwise the error.
    // Exceptions of other types pass through and fail the test.
    std::optional<Configs::ContentError> Register(const Json& asset)
    {
        try {
            RoomViewTemplates::Register(asset, "RoomViews.json", templates);
        } catch (const Configs::ContentError& error) {
            return error;
        }
        return std::nullopt;
    }

    // Declared before the templates, so the template objects are released while the engine still
    // exists.
    Testing::TestEngine engine;
    Configs::ViewTemplates templates;
};

TEST_F(RoomViewTemplatesTest, EachKindIsBuiltWithItsPartsOnOneObject)
{
    ASSERT_FALSE(Register(WithoutFogViews(Fixture())).has_value());

    auto& wall = ViewOf<RoomImageObjectViewPoolObj>(templates, "TestRoomWall");
    const SceneObject& wallObject = wall.sceneObject();
    ASSERT_NE(wall.sprite, nullptr);
    // Addresses are compared, since an equal-looking renderer on a child or on another object
    // would not do.
    EXPECT_EQ(&wall.sprite->sceneObject(), &wallObject);
    ASSERT_NE(wall.sprite->sprite, nullptr);
    EXPECT_EQ(wall.sprite->sprite->name, "room1_3_wall");
    EXPECT_NE(wallObject.GetPart<::TransformListener>(), nullptr);
    ASSERT_NE(wallObject.GetPart<::SpriteRendererListener>(), nullptr);
    // The listener and the view must hold the same renderer, or changes coming from the entity
    // would go to one that the view does not show.
    EXPECT_EQ(wallObject.GetPart<::SpriteRendererListener>()->spriteRenderer, wall.sprite);
    ASSERT_NE(wallObject.GetPart<Platform::Physics::PolygonCollider2D>(), nullptr);
    // The two collider numbers are full width and height, so the points run from -1.25 to 1.25 and
    // from -2 to 2.
    EXPECT_EQ(BoxSize(*wallObject.GetPart<Platform::Physics::PolygonCollider2D>()), (Vector2{2.5f, 4.0f}));
    EXPECT_EQ(wallObject.GetPart<::InputSystem::IInputEventObject>(), &wall) << "a touch on it finds the view";
    // A template stays inactive, so it does not appear or take touches itself; a copy is switched
    // on when it is used.
    EXPECT_FALSE(wallObject.activeSelf());

    const SceneObject& shadow = ViewOf<RoomImageObjectViewPoolObj>(templates, "TestRoomShadow").sceneObject();
    // A template without a collider field gets no collider part at all, not a disabled one.
    EXPECT_EQ(shadow.GetPart<Platform::Physics::PolygonCollider2D>(), nullptr) << "no collider, no touches";

    auto& place = ViewOf<RoomGraffitiTextPlaceView>(templates, "TestTextPlace");
    const SceneObject& placeObject = place.sceneObject();
    ASSERT_NE(place.Text, nullptr);
    EXPECT_EQ(&place.Text->sceneObject(), &placeObject);
    ASSERT_NE(place.viewCollider, nullptr);
    EXPECT_EQ(&place.viewCollider->sceneObject(), &placeObject);
    EXPECT_EQ(BoxSize(*place.viewCollider), (Vector2{1.2f, 0.4f}));
    ASSERT_NE(placeObject.GetPart<::TextListener>(), nullptr);
    // Text changes arrive through the listener, so it has to point at the same mesh that the view
    // exposes.
    EXPECT_EQ(placeObject.GetPart<::TextListener>()->TextMesh, place.Text);

    const SceneObject& image = ViewOf<RoomGraffitiImageView>(templates, "TestGraffitiImage").sceneObject();
    ASSERT_NE(image.GetPart<Platform::Render::SpriteRenderer>(), nullptr);
    EXPECT_EQ(image.GetPart<Platform::Render::SpriteRenderer>()->sprite->name, "heart");
    EXPECT_NE(image.GetPart<Platform::Physics::PolygonCollider2D>(), nullptr);

    auto& mesh = ViewOf<RoomGraffitiMeshView>(templates, "TestGraffitiMesh");
    const SceneObject& meshObject = mesh.sceneObject();
    EXPECT_NE(dynamic_cast<IGraffitiMesh*>(&mesh), nullptr);
    ASSERT_NE(meshObject.GetPart<Platform::Render::MeshRenderer>(), nullptr);
    // The renderer listener is wired in the same way as for sprites, to the one renderer on the
    // object.
    EXPECT_EQ(meshObject.GetPart<::MeshRendererListener>()->renderer,
              meshObject.GetPart<Platform::Render::MeshRenderer>());
    // Mesh graffiti gets a mesh collider, unlike the image and text kinds, which get a polygon.
    EXPECT_NE(meshObject.GetPart<Platform::Physics::MeshCollider>(), nullptr);
}

TEST_F(RoomViewTemplatesTest, APooledCopyIsWiredIntoItself)
{
    ASSERT_FALSE(Register(WithoutFogViews(Fixture())).has_value());
    const auto& place = ViewOf<RoomGraffitiTextPlaceView>(templates, "TestTextPlace");
    // Copying must redirect the part references. If they still led to the template, switching one
    // copy's collider off would act on the template and on every other copy.
    auto& copy = Platform::Engine::Objects().Instantiate(place);
    ASSERT_NE(copy.viewCollider, nullptr);
    EXPECT_EQ(&copy.viewCollider->sceneObject(), &copy.sceneObject());
    EXPECT_EQ(&copy.Text->sceneObject(), &copy.sceneObject());

    const auto& wall = ViewOf<RoomImageObjectViewPoolObj>(templates, "TestRoomWall");
    // The same rule for a second kind, whose reference is to a sprite renderer.
    auto& wallCopy = Platform::Engine::Objects().Instantiate(wall);
    EXPECT_EQ(&wallCopy.sprite->sceneObject(), &wallCopy.sceneObject());
}

TEST_F(RoomViewTemplatesTest, AFolderWithoutTheFileRegistersNothing)
{
    // A new, empty folder, so the file is surely missing.
    const fs::path folder = Testing::FreshTempFolder("vorek-room-views");
    // A missing file is allowed: Load neither throws nor registers, unlike a file that is present
    // but broken.
    RoomViewTemplates::Load(folder, templates);
    EXPECT_TRUE(templates.empty());
    fs::remove_all(folder);
}

TEST_F(RoomViewTemplatesTest, ABrokenFileNamesItsFieldAndRegistersNothing)
{
    // One way to damage the fixture. breakIt receives the object that lies under "Templates", and
    // field is the full path the error must report.
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* field;
    };
    // Paths start at the top of the file and name list elements by index from 0: in [1, "2"] the
    // wrong size is the second, so the path ends in [1]. When the count or the range is wrong, as
    // in [1, 2, 3] or [0, 2], the path stops at the list itself.
    const std::vector<Case> cases = {
        {"no view kind", [](Json& t) { t["TestRoomWall"].erase("View"); }, "Templates.TestRoomWall.View"},
        {"an unknown view kind", [](Json& t) { t["TestRoomWall"]["View"] = "Portal"; }, "Templates.TestRoomWall.View"},
        {"a room image without a sprite", [](Json& t) { t["TestRoomShadow"].erase("Sprite"); },
         "Templates.TestRoomShadow.Sprite"},
        {"an empty sprite name", [](Json& t) { t["TestGraffitiImage"]["Sprite"] = ""; },
         "Templates.TestGraffitiImage.Sprite"},
        {"a sprite that is no name", [](Json& t) { t["TestRoomWall"]["Sprite"] = 3; }, "Templates.TestRoomWall.Sprite"},
        {"an unknown field", [](Json& t) { t["TestTextPlace"]["Sprite"] = "x"; }, "Templates.TestTextPlace.Sprite"},
        {"a collider of three numbers", [](Json& t) { t["TestRoomWall"]["Collider"] = Json::array({1, 2, 3}); },
         "Templates.TestRoomWall.Collider"},
        {"a collider without width", [](Json& t) { t["TestGraffitiMesh"]["Collider"] = Json::array({0, 2}); },
         "Templates.TestGraffitiMesh.Collider"},
        {"a collider size that is no number",
         [](Json& t) { t["TestTextPlace"]["Collider"] = Json::array({1, "2"}); },
         "Templates.TestTextPlace.Collider[1]"},
        {"fog fields on an image", [](Json& t) { t["TestRoomWall"]["FogTextures"] = Json::array({"fog0"}); },
         "Templates.TestRoomWall.FogTextures"},
        {"a fog view without textures", [](Json& t) { t["TestBlackout"].erase("FogTextures"); },
         "Templates.TestBlackout.FogTextures"},
        {"an empty texture list", [](Json& t) { t["TestIntervalPause"]["FogTextures"] = Json::array(); },
         "Templates.TestIntervalPause.FogTextures"},
        {"a texture that is no name", [](Json& t) { t["TestBlackout"]["FogTextures"][1] = 1; },
         "Templates.TestBlackout.FogTextures[1]"},
        {"random parameters that are no flag", [](Json& t) { t["TestBlackout"]["RngParams"] = "yes"; },
         "Templates.TestBlackout.RngParams"},
        {"a template that is no object", [](Json& t) { t["TestRoomWall"] = 1; }, "Templates.TestRoomWall"},
        {"a name registered already", [](Json& t) { t["Taken"] = t["TestRoomWall"]; }, "Templates.Taken"},
        {"an unknown top-level field", [](Json& t) { t = Json{{"Templates", t}, {"Views", 1}}; }, "Views"},
    };
    // Read once and left unchanged; each case damages its own copy, so one case cannot affect the
    // next.
    const Json good = Fixture();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Configs::ViewTemplates fresh;
        // Gives the duplicate case a name to collide with. The other cases do not use "Taken", so
        // it does not disturb them.
        fresh.Register("Taken", [](SceneObject& root) { root.AddPart<RoomGraffitiImageView>(); });
        Json asset = good;
        Json list = asset["Templates"];
        test.breakIt(list);
        // Most cases edit the list of templates, which is then put back into the file. The
        // top-level case instead wraps the list in a whole new file, recognised by its own
        // "Templates" key, and that replaces the asset.
        if (list.contains("Templates")) asset = list;
        else asset["Templates"] = list;
        try {
            RoomViewTemplates::Register(asset, "RoomViews.json", fresh);
            // Reached only if no error was thrown; without this line a broken file that was
            // accepted could pass unnoticed.
            ADD_FAILURE() << "the file was taken";
        } catch (const Configs::ContentError& error) {
            // Both parts are checked because together they tell a content author where to look.
            EXPECT_EQ(error.file(), "RoomViews.json");
            EXPECT_EQ(error.field(), test.field) << error.what();
        }
        // Goes through the names of the undamaged fixture, including entries that were fine in the
        // broken file. A fault in "TestBlackout" must also keep "TestRoomWall" out, so the whole
        // file has to be checked before the first template is registered.
        for (const auto& [name, value] : good["Templates"].items())
            EXPECT_EQ(fresh.Find(name), nullptr) << name << " was registered from a broken file";
    }
}

} // namespace
} // namespace Vorek::Views
