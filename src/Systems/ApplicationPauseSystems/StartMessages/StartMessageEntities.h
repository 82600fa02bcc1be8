#pragma once

// What the start messages share: the shown list and the message entity.

#include <string>
#include <string_view>

class Contexts;
class GameEntity;

namespace Vorek::Systems::ApplicationPauseSystems::StartMessages {

// Whether `id` is in the saved ShownMessages.
bool WasShown(Contexts& contexts, std::string_view id);
// Appends `id` to ShownMessages.
void MarkShown(Contexts& contexts, const std::string& id);
// A game entity flagged StartMessage and SavableEntity that loads the view at
// `viewPath` in the start-message sorting group, order in layer 0.
GameEntity& CreateMessageEntity(Contexts& contexts, std::string_view viewPath);

} // namespace Vorek::Systems::ApplicationPauseSystems::StartMessages
