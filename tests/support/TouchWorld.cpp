/*
 * Sets up a scene with a camera, ray casters, a UI canvas and an event system, and drives recorded
 * touches through it frame by frame. Both constructors go through Setup, which publishes the
 * camera and the input module in the contexts' services before any system exists. BeginFrame then
 * carries the data along: clock, stream, input device, event system, systems. The systems are
 * built lazily by the first BeginFrame, so EndFrame must not come before it, and changes to the
 * configs belong before it.
 */
#include "support/TouchWorld.h"

namespace Vorek::Testing {

TestTouchable::~TestTouchable() = default;

std::shared_ptr<InputSystem::InputEventObjectData> TestTouchable::ObjectData() const
{
    return std::make_shared<InputSystem::InputEventObjectData>();
}

TestUITouchable::~TestUITouchable() = default;

TestMainCamera::~TestMainCamera() = default;

Platform::Engine::Rect TestMainCamera::GetCameraViewportRect() { return camera_.ViewportWorldRect(); }

// Members are initialised in declaration order, and ownFrames_ is declared ahead of frames, so the
// pointer is already filled when it is dereferenced here.
TouchWorld::TouchWorld() : ownFrames_(std::make_unique<FrameTestWorld>()), frames(*ownFrames_) { Setup(); }

// ownFrames_ stays null here and frames refers to the caller's world, which therefore has to
// outlive this object.
TouchWorld::TouchWorld(FrameTestWorld& shared) : frames(shared) { Setup(); }

TouchWorld::~TouchWorld()
{
    // systems_ is still null if no frame was ever run. The teardown happens in the destructor's
    // body, while the scene and the contexts are still alive.
    if (systems_) systems_->TearDown();
}

void TouchWorld::Setup()
{
    Platform::Engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.transform().position({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddPart<Platform::Engine::Camera>();
    // Half the visible height in world units: 10 units over 1920 pixels give 192 pixels per unit.
    // kPixelsPerUnit, and with it ScreenPoint, has to change along with this value or the screen
    // height.
    camera->orthographicSize = 5.0f;
    physics2DRaycaster = &cameraObject.AddPart<Platform::Input::Physics2DRaycaster>();
    physics2DRaycaster->eventCamera = camera;
    physicsRaycaster = &cameraObject.AddPart<Platform::Input::PhysicsRaycaster>();
    physicsRaycaster->eventCamera = camera;
    mainCamera = std::make_shared<TestMainCamera>(*camera);
    contexts().services->ReplaceEngineMainCamera(mainCamera);

    Platform::Engine::SceneObject& canvasObject = scene.CreateObject("UIRoot");
    canvas = &canvasObject.AddPart<Platform::UI::Canvas>();
    graphicRaycaster = &canvasObject.AddPart<Platform::Input::GraphicRaycaster>();

    Platform::Engine::SceneObject& eventSystemObject = scene.CreateObject("EventSystem");
    eventSystem = &eventSystemObject.AddPart<Platform::Input::EventSystem>();
    inputModule = &eventSystemObject.AddPart<Services::InputService::ExtendedStandaloneInputModule>();
    contexts().services->ReplaceInputService(Platform::Engine::SharedPart(*inputModule));

    reactions.MultitapMaximumTime = 0.35f;
}

TouchWorld::Touchable TouchWorld::AddTouchable(Platform::Engine::Rect world, Collision collision, float z,
                                               const std::string& name)
{
    Platform::Engine::SceneObject& object = scene.CreateObject(name);
    // The object sits at the rectangle's centre, so both collider shapes below are given relative
    // to that centre.
    const Platform::Engine::Vector2 centre = world.center();
    object.transform().position({centre.x, centre.y, z});
    if (collision == Collision::Box) {
        auto& box = object.AddPart<Platform::Physics::BoxCollider>();
        // A box takes full width and height, with a small thickness in z that gives a 3D ray a
        // volume to hit.
        box.size = {world.width, world.height, 0.1f};
    } else {
        auto& polygon = object.AddPart<Platform::Physics::PolygonCollider2D>();
        const float w = world.width * 0.5f;
        const float h = world.height * 0.5f;
        // Corners run counter-clockwise from the lower left at half extents: a 2 x 1 rectangle
        // gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
        polygon.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    }
    GameEntity& entity = contexts().game->CreateEntity();
    auto& controller = object.AddPart<ComponentListeners::ViewController>();
    controller.InitializeView(*contexts().game, entity);
    auto& part = object.AddPart<TestTouchable>(&controller);
    return {object, entity, part};
}

TouchWorld::Touchable TouchWorld::AddUITouchable(Platform::Engine::Rect screen, int depth, const std::string& name)
{
    Platform::Engine::SceneObject& object = scene.CreateObject(name);
    object.transform().SetParent(&canvas->transform(), false);
    auto& rect = object.AddPart<Platform::UI::RectTransform>();
    // With both anchors on the parent's lower left corner, the offsets are plain pixel positions.
    // A rectangle at (100, 200) of 300 x 50 gets the offsets (100, 200) and (400, 250).
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 0.0f};
    rect.offsetMin = {screen.x, screen.y};
    rect.offsetMax = {screen.xMax(), screen.yMax()};
    auto& graphic = object.AddPart<Platform::UI::Graphic>();
    graphic.depth = depth;
    GameEntity& entity = contexts().game->CreateEntity();
    auto& controller = object.AddPart<ComponentListeners::ViewController>();
    controller.InitializeView(*contexts().game, entity);
    auto& part = object.AddPart<TestUITouchable>(&controller, graphic);
    return {object, entity, part};
}

void TouchWorld::Load(const std::string& fixture)
{
    player_.emplace(Platform::Input::TouchStream::Load(FixturesFolder() / fixture));
    // Forgetting the old start makes the next BeginFrame time zero of the new stream, even when
    // another stream was played before.
    streamStart_.reset();
}

std::filesystem::path TouchWorld::FixturesFolder()
{
    // Derived from this source file's path as the compiler recorded it, so the touches folder has
    // to stay beside this file.
    return std::filesystem::path(__FILE__).parent_path() / "touches";
}

void TouchWorld::BeginFrame(float seconds)
{
    if (!systems_) Build();
    frames.Advance(seconds);
    const double now = frames.engine().time().timeSinceStart();
    if (player_) {
        // The clock has already advanced, so a stream's first frame is stepped at time 0 and, at
        // 1/60 s a frame, its third at about 0.033. Subtracting in double before the cast keeps
        // small steps exact late in a long run.
        if (!streamStart_) streamStart_ = now;
        player_->Step(device(), static_cast<float>(now - *streamStart_));
    }
    eventSystem->Update();
    systems_->Execute();
}

// A stream that has already finished gives 0. Without a loaded stream replayed() stays false, so
// all `limit` frames run; the default 600 is 10 seconds at kFrame.
int TouchWorld::ReplayAll(int limit)
{
    int count = 0;
    while (count < limit && !replayed()) {
        Frame();
        ++count;
    }
    return count;
}

void TouchWorld::Build()
{
    systems_ = std::make_unique<Platform::Ecs::Systems>();
    systems_->Add<Systems::InputSystems::InputFeature>(contexts());
    systems_->Add<Systems::ReactionSystems::ReactionsFeature>(contexts(), reactions, logicConfig);
    systems_->Add<Systems::CleanRubSpeed>(*contexts().input, *contexts().game);
    systems_->Add<Systems::CleanupInputTouchesSystem>(*contexts().input);
    systems_->Initialize();
}

} // namespace Vorek::Testing
