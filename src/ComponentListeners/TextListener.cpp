/*
 * Passes the entity's text and sorting order to one text mesh, from notifications and from Apply
 * alike.
 */
#include "ComponentListeners/TextListener.h"

#include "Game/GameEntity.h"

void TextListener::OnText(::GameEntity&, const std::string& value)
{
    if (TextMesh != nullptr) TextMesh->text = value;
}

void TextListener::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (TextMesh != nullptr) TextMesh->sortingOrder = value;
}

void TextListener::Subscribe(::GameEntity& entity)
{
    entity.AddTextListener(this);
    entity.AddOrderInLayerListener(this);
}

void TextListener::Unsubscribe(::GameEntity& entity)
{
    // The list component may already be gone, so each one is checked before this part takes out
    // its own entry.
    if (entity.hasTextListener()) entity.RemoveTextListener(this);
    if (entity.hasOrderInLayerListener()) entity.RemoveOrderInLayerListener(this);
}

void TextListener::Apply(::GameEntity& entity)
{
    if (entity.hasText()) OnText(entity, entity.text().Value);
    DeliverOrderInLayer(entity, *this);
}
