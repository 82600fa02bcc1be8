/*
 * Keeps a stack of pooled faces in step with the entity it listens to. An update event returns the
 * present faces to the pool, asks the configuration for new templates by the entity's layer data
 * and pulls one face for each. The sorting order arrives separately and is remembered, so that
 * faces pulled later get it too. Unbinding the view returns the faces as well.
 */
#include "Views/Video/FaceFlashView.h"

#include "Configs/Animation/FaceFlashesConfig.h"
#include "Configs/Configs.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Pool/IPoolManager.h"
#include "Views/Video/FaceFlashSequence.h"

#include <stdexcept>

void FaceFlashView::Inject(::Contexts& injected)
{
    contexts = &injected;
    if (injected.services->hasPool()) pool = injected.services->pool().Value;
}

void FaceFlashView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    ReturnFaces();
}

void FaceFlashView::ReturnFaces()
{
    // Each face is stopped and hidden before the pool gets it, as it may be pulled again at once.
    // Without a pool the faces are only stopped and forgotten.
    for (FaceFlashSequence* face : sequences) {
        face->Stop();
        if (pool) pool->Push(*face);
    }
    sequences.clear();
}

void FaceFlashView::RegisterListeners(Vorek::Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("FaceFlashView: the view listens to a game entity only.");
    game->AddUpdateViewEventListener(this);
    game->AddOrderInLayerListener(this);
    listened_.Set(*game);
}

void FaceFlashView::UnregisterListeners(Vorek::Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // The tracked entity is used, not the argument, and is forgotten first, so a second call finds
    // nothing to remove.
    listened_.Reset();
    if (entity == nullptr) return;
    if (entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void FaceFlashView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    // The order comes before the faces, so that the ones pulled next already start with it.
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
    OnUpdateViewEvent(*entity);
}

void FaceFlashView::OnUpdateViewEvent(::GameEntity& entity)
{
    // Done before the checks below: if the configuration, pool or layer data is missing, the stack
    // ends up empty and does not keep old faces.
    ReturnFaces();
    const Vorek::Configs::FaceFlashesConfig* config =
        contexts != nullptr && contexts->services->hasConfigsService() && contexts->services->configsService().Value
            ? contexts->services->configsService().Value->FaceFlashesConfig.get()
            : nullptr;
    if (config == nullptr || !pool || !entity.hasFaceFlashSequence()) return;
    config->GetRandomFaces(templates_, entity.faceFlashSequence().Layers);
    for (const auto& sample : templates_) {
        FaceFlashSequence* const face = pool->Pull<FaceFlashSequence>(*sample);
        if (face == nullptr) continue;
        sequences.push_back(face);
        face->sceneObject().SetActive(true);
        face->SortingOrder(currentSortingOrder);
        face->Play();
        Vorek::Platform::Engine::Transform& placed = face->transform();
        // The local values are set after the parent, so the face sits exactly on the view,
        // whatever placement it had in its last use.
        placed.SetParent(&transform(), false);
        placed.localScale({1.0f, 1.0f, 1.0f});
        placed.localPosition({0.0f, 0.0f, 0.0f});
        placed.localEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // Lets go of the shared templates, while the vector keeps its capacity for the next swap.
    templates_.clear();
}

void FaceFlashView::OnOrderInLayer(::GameEntity&, int value, int)
{
    currentSortingOrder = value;
    for (FaceFlashSequence* face : sequences) face->SortingOrder(value);
}
