#pragma once

// Asks the player a yes/no question: creates the question entity whose view the
// question system loads (Question: the view name, the question key and the answer
// keys). The view is the one named `backgroundName`, or a random one of the questions
// config when that is empty ("" when the config has none). The answer keys are
// "question_yes" and "question_no"; with `undefaultAnswers`, a non-empty `yesKey` or
// `noKey` takes the place of its default. Then Question25 (when `question25` is
// given), OrderInLayer (0, 0), SortingGroupMember 30, QuestionCounterType (`dataName`,
// `counterType`: how the answer is counted), SavableEntity and IgnoredByInputSystem.
// One object serves every command of its node; it does not read the command entity.

#include "Components/FieldTypes.h"
#include "Logic/ILogicCommand.h"

#include <string>

class Contexts;

namespace Vorek::Logic::Actions::Questions {

class SetQuestionAction final : public ILogicCommand {
public:
    SetQuestionAction(::QuestionResponseCouterType counterType, std::string dataName, std::string backgroundName,
                      std::string questionKey, std::string question25, bool undefaultAnswers, std::string yesKey,
                      std::string noKey)
        : counterType(counterType), dataName(std::move(dataName)), backgroundName(std::move(backgroundName)),
          questionKey(std::move(questionKey)), question25(std::move(question25)), undefaultAnswers(undefaultAnswers),
          yesKey(std::move(yesKey)), noKey(std::move(noKey))
    {
    }
    void ExecuteCommand(Contexts& contexts, LogicConfigEntity& commandContainer) override;

    static constexpr const char* DefaultYesKey = "question_yes";
    static constexpr const char* DefaultNoKey = "question_no";

    const ::QuestionResponseCouterType counterType;
    const std::string dataName;
    const std::string backgroundName;
    const std::string questionKey;
    const std::string question25;
    const bool undefaultAnswers;
    const std::string yesKey;
    const std::string noKey;
};

} // namespace Vorek::Logic::Actions::Questions
