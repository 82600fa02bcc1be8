/*
 * Drives three scene helpers from engine callbacks and direct calls. The loader builds its system
 * list at start, runs it on updates and drops it on destroy, so the list's presence is its running
 * state. The flash hides its objects from the clip's stop event, and a flight reaches the same
 * ending through a tween's completion; the face pointer is the id that ties those tweens together.
 * The collider stepper moves the clip first, then has the view follow the frame the controller
 * reports.
 */
#include "Test/TestTools/EditorTools.h"

#include "Animations/Sequences/IFrameObserverView.h"
#include "Contexts/Contexts.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Ecs/Systems.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Idenifier/GameIdentifierService.h"
#include "Services/RegisterSerializableService.h"
#include "Systems/LoadMainStateSystem.h"

namespace {

using Vorek::Platform::Engine::Debug;
using Vorek::Platform::Engine::Vector3;
namespace Tween = Vorek::Platform::Tween;

using IdentifierServicePtr = decltype(::Identifier::Value);
using DataContainerPtr = decltype(::Identifier::DataContainerValue);

} // namespace

TestLoadContext::TestLoadContext() = default;
TestLoadContext::~TestLoadContext() = default;

void TestLoadContext::Start()
{
    if (contexts == nullptr || saveLoadService == nullptr) {
        Debug::LogError("TestLoadContext needs its contexts and the save service.");
        return;
    }
    // The new service is stored in the public member, so the scene can reach the very object that
    // gets registered.
    if (!identifierService) identifierService = std::make_shared<GameIdentifierService>();
    ServicesContext& services = *contexts->services;
    systems_ = std::make_unique<Vorek::Platform::Ecs::Systems>();
    systems_->Add<Vorek::Systems::LoadMainStateSystem>(*contexts, *saveLoadService);
    // Both pointers share ownership of one object under two types; moving them below leaves
    // identifierService itself set.
    IdentifierServicePtr service = identifierService;
    DataContainerPtr container = identifierService;
    // The two callbacks hold a reference to the services context, so it has to be alive whenever
    // they run.
    systems_->Add<Vorek::Services::RegisterSerializableService<IdentifierServicePtr::element_type,
                                                               DataContainerPtr::element_type, ServicesEntity,
                                                               ::Identifier>>(
        std::move(service), std::move(container),
        [&services](const IdentifierServicePtr& s, const DataContainerPtr& c) { services.ReplaceIdentifier(s, c); },
        [&services] { return services.identifierEntity(); });
    systems_->Initialize();
}

void TestLoadContext::Update()
{
    // The list is null when Start found a reference missing and again after OnDestroy.
    if (!systems_) return;
    systems_->Execute();
    systems_->Cleanup();
}

void TestLoadContext::OnDestroy()
{
    if (systems_) systems_->TearDown();
    systems_.reset();
}

TestFaceFlash::~TestFaceFlash() { Unsubscribe(); }

void TestFaceFlash::Unsubscribe()
{
    // Removes the handler from the clip it was added to, since the public `clip` may point
    // elsewhere by now. Clearing both fields lets the destructor call this again after OnDestroy
    // without effect.
    if (subscribed_ != nullptr && stopToken_ >= 0) subscribed_->OnStop.Remove(stopToken_);
    subscribed_ = nullptr;
    stopToken_ = -1;
}

void TestFaceFlash::Start()
{
    // A repeated Start would otherwise lose the earlier token and leave two handlers calling End.
    Unsubscribe();
    if (clip != nullptr) {
        subscribed_ = clip;
        // The handler captures this object, so it must be removed before the object goes.
        stopToken_ = clip->OnStop.Add([this](Vorek::Platform::Clips::ClipController&) { End(); });
    }
    Flash();
}

void TestFaceFlash::Update()
{
    if (Vorek::Platform::Input::Keyboard::GetKeyDown(FlashKey)) Flash();
}

void TestFaceFlash::OnDestroy()
{
    Unsubscribe();
    // A flight's completion calls back into this object, so its tweens must not outlive it.
    if (face != nullptr && Tween::TweenManager::HasCurrent()) Tween::TweenManager::Current().Kill(face);
}

void TestFaceFlash::Flash()
{
    if (clip == nullptr) return;
    // Set on each flash, so a loop mode changed elsewhere does not carry over.
    clip->loopMode = Vorek::Platform::Clips::LoopMode::Once;
    clip->sceneObject().SetActive(true);
    if (background != nullptr) background->SetActive(true);
    clip->Play();
}

void TestFaceFlash::End()
{
    if (clip != nullptr) clip->sceneObject().SetActive(false);
    if (background != nullptr) background->SetActive(false);
    if (face != nullptr) {
        face->sceneObject().SetActive(false);
        // After a flight this runs inside the completion of the scale tween; the shared id also
        // covers the move tween.
        if (Tween::TweenManager::HasCurrent()) Tween::TweenManager::Current().Kill(face);
    }
}

void TestFaceFlash::Fly(float x, float y, float scale, float seconds)
{
    if (face == nullptr || !Tween::TweenManager::HasCurrent()) return;
    auto& tweens = Tween::TweenManager::Current();
    // Ends an earlier flight first, so that two flights do not drive the same transform.
    tweens.Kill(face);
    face->sceneObject().SetActive(true);
    face->position(Vector3{-0.44f, -0.3f, 0.0f});
    const float from = 0.7f;
    face->localScale(Vector3{from, from, from});
    Tween::TransformTweens::Move(tweens, *face, Vector3{x, y, 0.0f}, seconds).SetId(face);
    // The scale, made second, takes its last step after the move's: it ends the flight.
    Vorek::Platform::Engine::Transform* target = face;
    // One value drives all three axes: TestFace1 goes from 0.7 to 2.25 in 1.5 seconds.
    Tween::TransformTweens::Value(tweens, from, scale, seconds, [target](float value) {
        target->localScale(Vector3{value, value, value});
    }).SetId(face).OnComplete([this] { End(); });
}

void TestFaceFlash::TestFace1() { Fly(-1.75f, 1.92f, 2.25f, 1.5f); }

void TestFaceFlash::TestFace2() { Fly(-8.62f, -2.39f, 3.91f, 1.25f); }

void FrameCollidersEditor::Show(int frame)
{
    auto* controller = collidersController != nullptr ? collidersController->ClipController() : nullptr;
    if (controller == nullptr) return;
    // Going to the frame redraws the clip's mesh; the colliders follow it.
    controller->GoToFrame(frame);
    // Uses the frame the controller reports, not the argument, so the colliders match where the
    // clip really is.
    collidersController->UpdateView(controller->currentFrame());
}

void FrameCollidersEditor::TestButton()
{
    auto* controller = collidersController != nullptr ? collidersController->ClipController() : nullptr;
    if (controller == nullptr) return;
    Show(TestFrame);
    controller->Stop();
}

void FrameCollidersEditor::NextFrame()
{
    auto* controller = collidersController != nullptr ? collidersController->ClipController() : nullptr;
    // A count of zero would make the remainder below divide by zero.
    if (controller == nullptr || controller->frameCount() <= 0) return;
    const int count = controller->frameCount();
    // With 12 frames, frame 11 gives (11 + 1) % 12 = 0.
    Show((controller->currentFrame() + 1) % count);
}

void FrameCollidersEditor::PrevFrame()
{
    auto* controller = collidersController != nullptr ? collidersController->ClipController() : nullptr;
    if (controller == nullptr || controller->frameCount() <= 0) return;
    const int count = controller->frameCount();
    // Adding the count keeps the left side from going negative: with 12 frames, frame 0 gives (0 -
    // 1 + 12) % 12 = 11, where a bare -1 % 12 would stay -1.
    Show((controller->currentFrame() - 1 + count) % count);
}

void FrameCollidersEditor::SetFrame()
{
    auto* controller = collidersController != nullptr ? collidersController->ClipController() : nullptr;
    if (controller == nullptr) return;
    collidersController->SaveViewData(controller->currentFrame());
}
