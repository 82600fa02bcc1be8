/*
 * Runs one graffiti effect at a time on a text and serves as the host that effect works through.
 * Inject supplies the pool and configuration, RegisterListeners ties the part to an entity, and
 * OnGraffitiEffect swaps effects as parameter objects arrive. An effect receives the host in Init
 * and can ask it for the text, sizes, entity or an assembling animation.
 */
#include "ComponentListeners/TextMeshEffectListener.h"

#include "Configs/Configs.h"
#include "Configs/Rooms/RoomsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/ServicesEntity.h"
#include "Services/UITextHud/UITextHudAnimator.h"
#include "Views/GraffitiEffects/GraffitiEffectParamsBase.h"
#include "Views/GraffitiEffects/TextAssembleAnimation.h"

#include <stdexcept>

namespace Vorek::ComponentListeners {

using Platform::Engine::Vector2;

void TextMeshEffectListener::Inject(::Contexts& shared)
{
    contexts = &shared;
    // Both pointers are borrowed from the services, which must outlive their use here; an absent
    // service leaves its pointer as it was.
    if (shared.services->hasPool()) poolManager = shared.services->pool().Value.get();
    if (shared.services->hasConfigsService() && shared.services->configsService().Value)
        roomsConfig = shared.services->configsService().Value->RoomsConfig.get();
}

void TextMeshEffectListener::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) return;
    gameEntity_.Set(*game);
    if (!game->hasGraffitiEffectListener()) game->AddGraffitiEffectListener(this);
}

void TextMeshEffectListener::UnregisterListeners(Platform::Ecs::Entity&)
{
    // Get returns null once the bound entity was destroyed, so nothing is removed from a later
    // entity reusing that object.
    if (::GameEntity* entity = gameEntity_.Get(); entity != nullptr && entity->hasGraffitiEffectListener())
        entity->RemoveGraffitiEffectListener(this);
    // The entity is let go before EndEffect, so an effect that asks the host for it during Uninit
    // gets null. Clearing the parameters afterwards lets the same object start an effect again at
    // the next binding.
    gameEntity_.Reset();
    EndEffect();
    viewEffectParams.reset();
}

void TextMeshEffectListener::InitializeObj()
{
    if (textMesh == nullptr) return;
    textMesh->enabled = true;
    Platform::Engine::Transform& transform = textMesh->transform();
    if (!textPlacement_) {
        textPlacement_ = Placement{transform.localScale(), transform.localPosition(), transform.localEulerAngles()};
        return;
    }
    transform.localScale(textPlacement_->scale);
    transform.localPosition(textPlacement_->position);
    transform.localEulerAngles(textPlacement_->angles);
}

void TextMeshEffectListener::OnGraffitiEffect(::GameEntity&, const std::shared_ptr<::GraffitiEffectParamsBase>& params,
                                              const std::shared_ptr<::EntityComponentsModifier>&)
{
    // Pointers are compared, not contents, so parameters edited in place do not restart the
    // effect; null after null also stops here.
    if (params == viewEffectParams) return;
    viewEffectParams = params;
    EndEffect();
    if (!params) return;
    effect_ = params->GetViewLogic();
    effect_->Init(*this, *params);
    effect_->Start();
}

void TextMeshEffectListener::EndEffect()
{
    if (!effect_) return;
    // Uninit may reach back into the host; the effect goes only after it.
    effect_->Uninit();
    effect_.reset();
}

Views::GraffitiEffects::TextAssembleAnimation* TextMeshEffectListener::AssembleAnimation()
{
    if (poolManager == nullptr || roomsConfig == nullptr) return nullptr;
    const std::string type = SampleType == AnimationSampleType::Canvas ? "Canvas" : "MeshFilter";
    // A lookup that throws out_of_range is logged and yields null, as an unset service or an empty
    // sample does, so callers must accept null.
    try {
        const std::shared_ptr<::IPoolObject>& sample = roomsConfig->GetTextEffectAnimationSample(type);
        if (!sample) return nullptr;
        auto* animation = poolManager->Pull<Views::GraffitiEffects::TextAssembleAnimation>(*sample);
        if (animation != nullptr) animation->contexts = contexts;
        return animation;
    } catch (const std::out_of_range& missing) {
        Platform::Engine::Debug::LogError(missing.what());
        return nullptr;
    }
}

Vector2 TextMeshEffectListener::TextRect() { return textMesh != nullptr ? textMesh->rectSize() : Vector2{}; }

Vector2 TextMeshEffectListener::CanvasRect()
{
    // Any link missing on the way to the HUD's RectTransform gives a default Vector2 instead of
    // failing.
    if (contexts == nullptr || !contexts->services->hasUITextHudAnimator()) return {};
    auto* part = dynamic_cast<Platform::Engine::ScenePart*>(contexts->services->uITextHudAnimator().Value.get());
    if (part == nullptr || !part->hasSceneObject()) return {};
    const auto* rect = part->sceneObject().GetPart<Platform::UI::RectTransform>();
    return rect != nullptr ? rect->sizeDelta() : Vector2{};
}

} // namespace Vorek::ComponentListeners
