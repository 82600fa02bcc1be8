/*
 * Prepares the view of each newly added question and asks for a refresh. Execute finds the config
 * once for the batch, gives questions without a view their sample and parent container, and then
 * flags the whole batch, whether or not a sample was found.
 */
#include "Systems/UISystems/Questions/QuestionControlSystem.h"

#include "Configs/Configs.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"
#include "Game/GameMatcher.h"
#include "Services/UIControl.h"
#include "Views/Questions/QuestionView.h"

namespace Vorek::Systems::UISystems {

QuestionControlSystem::QuestionControlSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::Question())), contexts_(contexts)
{
}

bool QuestionControlSystem::Filter(GameEntity& entity) { return entity.hasQuestion(); }

void QuestionControlSystem::Execute(std::vector<GameEntity*>& entities)
{
    ServicesContext& services = *contexts_.services;
    // A borrowed pointer, null when the service or its value is absent. In that case no samples
    // are set, but the loop below still runs.
    const Configs::QuestionsConfig* config = services.hasConfigsService() && services.configsService().Value
                                                 ? services.configsService().Value->QuestionsConfig.get()
                                                 : nullptr;
    for (GameEntity* entity : entities) {
        if (!entity->hasView() && config != nullptr) {
            if (std::shared_ptr<Views::Questions::QuestionView> sample = config->GetView(entity->question().viewName)) {
                // Stays null without the UI control service, and the sample is then set with no
                // parent.
                std::shared_ptr<::IViewParentContainer> container;
                if (services.hasUIControleService() && services.uIControleService().Value)
                    container = services.uIControleService().Value->GetContainerById(config->ParentPlaceId());
                entity->ReplacePoolObjectSample(std::move(sample), std::move(container));
            }
        }
        // Kept outside the view test because a question already on screen needs the refresh too.
        entity->isUpdateViewEvent(true);
    }
}

} // namespace Vorek::Systems::UISystems
