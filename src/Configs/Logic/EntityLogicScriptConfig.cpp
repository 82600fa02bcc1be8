#include "Configs/Logic/EntityLogicScriptConfig.h"

#include "Components/FieldTypes.h"
#include "Platform/Engine/Engine.h"

#include <stdexcept>

namespace Vorek::Configs {

std::shared_ptr<EntityScriptLogicRuntime> EntityLogicScriptConfig::GetEntityScriptLogicRuntime()
{
    try {
        CollectComponentModifiers();
        auto modifiers = std::make_shared<std::vector<std::shared_ptr<::EntityComponentsModifier>>>();
        modifiers->reserve(ComponentBasedLogic.size());
        for (const auto& modifier : ComponentBasedLogic) {
            if (!modifier) throw std::runtime_error("a modifier of ComponentBasedLogic is missing");
            modifiers->push_back(modifier->Clone());
        }
        if (!Script) throw std::runtime_error("the asset has no Script");
        auto runtime = std::make_shared<EntityScriptLogicRuntime>();
        runtime->ScriptName = Script->name();
        runtime->Modifiers = std::move(modifiers);
        return runtime;
    } catch (const std::exception& error) {
        Platform::Engine::Debug::Log(std::string(error.what()) + ": " + name);
        return nullptr;
    }
}

void InscriptionScriptLogic::CollectComponentModifiers()
{
    ComponentBasedLogic.clear();
    ComponentBasedLogic.push_back(InitializeComponent);
    ComponentBasedLogic.push_back(LogicComponent);
    ComponentBasedLogic.push_back(EndLogicModifier);
}

} // namespace Vorek::Configs
