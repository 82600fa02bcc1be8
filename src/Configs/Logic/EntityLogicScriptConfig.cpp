/*
 * Hands out the logic of a script asset as a script name plus clones of its modifiers, either
 * fresh for one caller or cached for sharing. Both ways first let CollectComponentModifiers bring
 * ComponentBasedLogic up to date, and both end in CloneScriptLogic, which reports a failure as a
 * log line and a false result.
 */
#include "Configs/Logic/EntityLogicScriptConfig.h"

#include "Components/FieldTypes.h"
#include "Platform/Engine/Engine.h"

#include <stdexcept>

namespace Vorek::Configs {

std::shared_ptr<EntityScriptLogicRuntime> EntityLogicScriptConfig::GetEntityScriptLogicRuntime()
{
    auto modifiers = std::make_shared<std::vector<std::shared_ptr<::EntityComponentsModifier>>>();
    std::string scriptName;
    if (!CloneScriptLogic(scriptName, *modifiers)) return nullptr;
    auto runtime = std::make_shared<EntityScriptLogicRuntime>();
    runtime->ScriptName = std::move(scriptName);
    runtime->Modifiers = std::move(modifiers);
    return runtime;
}

bool EntityLogicScriptConfig::CloneScriptLogic(std::string& scriptName,
                                               std::vector<std::shared_ptr<::EntityComponentsModifier>>& modifiers)
{
    // The caller's own entries end here. With two on entry and three clones added before Script is
    // found missing, the catch cuts the list back to these two.
    const std::size_t kept = modifiers.size();
    try {
        CollectComponentModifiers();
        modifiers.reserve(kept + ComponentBasedLogic.size());
        for (const auto& modifier : ComponentBasedLogic) {
            if (!modifier) throw std::runtime_error("a modifier of ComponentBasedLogic is missing");
            modifiers.push_back(modifier->Clone());
        }
        // The name is written last, so neither a missing modifier nor a missing Script touches
        // scriptName.
        if (!Script) throw std::runtime_error("the asset has no Script");
        scriptName = Script->name();
        return true;
    } catch (const std::exception& error) {
        modifiers.resize(kept);
        Platform::Engine::Debug::Log(std::string(error.what()) + ": " + name);
        return false;
    }
}

const std::shared_ptr<EntityScriptLogicRuntime>& EntityLogicScriptConfig::SharedScriptLogicRuntime()
{
    // The list has to be gathered before it is compared, or a replaced phase modifier would go
    // unnoticed.
    CollectComponentModifiers();
    // Sources are compared by address and order, not by content. A failed attempt leaves shared_
    // null, so the next call tries again.
    bool same = shared_ != nullptr && sharedScript_ == Script.get() && sharedSources_.size() == ComponentBasedLogic.size();
    for (std::size_t i = 0; same && i < ComponentBasedLogic.size(); ++i)
        same = sharedSources_[i] == ComponentBasedLogic[i].get();
    if (same) return shared_;
    shared_ = GetEntityScriptLogicRuntime();
    sharedScript_ = Script.get();
    sharedSources_.clear();
    for (const auto& modifier : ComponentBasedLogic) sharedSources_.push_back(modifier.get());
    return shared_;
}

void InscriptionScriptLogic::CollectComponentModifiers()
{
    // Asked at every attach: a list that holds the three already is left as it is,
    // without letting go of the modifiers and taking them again.
    if (ComponentBasedLogic.size() == 3 && ComponentBasedLogic[0] == InitializeComponent &&
        ComponentBasedLogic[1] == LogicComponent && ComponentBasedLogic[2] == EndLogicModifier)
        return;
    ComponentBasedLogic.clear();
    ComponentBasedLogic.push_back(InitializeComponent);
    ComponentBasedLogic.push_back(LogicComponent);
    ComponentBasedLogic.push_back(EndLogicModifier);
}

} // namespace Vorek::Configs
