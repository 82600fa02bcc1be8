/*
 * Settles the view name and the two answer keys first, then writes them into a new entity. It does
 * not look for a question that already exists, so each run creates another one.
 */
#include "Logic/Actions/Questions/SetQuestionAction.h"

#include "Configs/Configs.h"
#include "Configs/UI/QuestionsConfig.h"
#include "Constants.h"
#include "Contexts/Contexts.h"

namespace Vorek::Logic::Actions::Questions {

void SetQuestionAction::ExecuteCommand(Contexts& contexts, LogicConfigEntity&)
{
    std::string viewName = backgroundName;
    if (viewName.empty()) {
        ServicesContext& services = *contexts.services;
        const Configs::QuestionsConfig* config =
            services.hasConfigsService() && services.configsService().Value
                ? services.configsService().Value->QuestionsConfig.get()
                : nullptr;
        if (config != nullptr) viewName = config->GetRandomViewName();
    }
    std::string yes = DefaultYesKey;
    std::string no = DefaultNoKey;
    // The flag gates both keys, and each key is then tested by itself. With the flag set, noKey
    // "later" and an empty yesKey, the answers are "question_yes" and "later"; with the flag off,
    // both given keys are ignored.
    if (undefaultAnswers) {
        if (!noKey.empty()) no = noKey;
        if (!yesKey.empty()) yes = yesKey;
    }

    GameEntity& question = contexts.game->CreateEntity();
    question.AddQuestion(viewName, questionKey, yes, no);
    if (!question25.empty()) question.AddQuestion25(question25);
    question.AddOrderInLayer(0, 0);
    question.AddSortingGroupMember(Constants::SortingOrder::Question);
    question.AddQuestionCounterType(dataName, counterType);
    question.isSavableEntity(true);
    question.isIgnoredByInputSystem(true);
}

} // namespace Vorek::Logic::Actions::Questions
