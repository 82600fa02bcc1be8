#pragma once

#include "Configs/Logic/ComponentModifiers/EntityComponentsModifier.h"
#include "Configs/Logic/ScriptLogicGraph.h"
#include "Configs/SerializedAsset.h"

#include <memory>
#include <string>
#include <vector>

struct EntityScriptLogicRuntime;
enum class InscriptionScriptType : int;

namespace Vorek::Configs {

// The script a game entity runs as its own, with the modifiers that set the entity up.
class EntityLogicScriptConfig : public SerializedAsset {
public:
    virtual ~EntityLogicScriptConfig() = default;

    // Gathers the modifiers into ComponentBasedLogic before they are handed out; the
    // base keeps the list as authored.
    virtual void CollectComponentModifiers() {}
    // The script's name and a clone of every modifier, in order; null (and an
    // information line in the log) when the asset cannot give one, for example
    // without a Script.
    virtual std::shared_ptr<EntityScriptLogicRuntime> GetEntityScriptLogicRuntime();
    // The same without the runtime: the script's name into scriptName and the clones
    // appended to `modifiers`, for a caller that hands them on at once. False (the
    // information line logged, `modifiers` as it was) when the asset cannot give them.
    bool CloneScriptLogic(std::string& scriptName, std::vector<std::shared_ptr<EntityComponentsModifier>>& modifiers);
    // A runtime of the asset's logic for entities to share, as the entities attached
    // from one runtime share its modifiers: made by GetEntityScriptLogicRuntime at the
    // first call and kept while the asset holds the same script and modifier objects
    // (a call after either changed makes it anew). Null, and the information line
    // logged at every call, while the asset cannot give one. Its holders only read it;
    // whoever changes a runtime's modifiers takes one of its own.
    const std::shared_ptr<EntityScriptLogicRuntime>& SharedScriptLogicRuntime();

    // The asset's own name, for messages.
    std::string name;
    std::shared_ptr<const ScriptLogicGraph> Script;
    std::vector<std::shared_ptr<EntityComponentsModifier>> ComponentBasedLogic;

private:
    std::shared_ptr<EntityScriptLogicRuntime> shared_;
    // What the shared runtime was made from.
    std::vector<const EntityComponentsModifier*> sharedSources_;
    const ScriptLogicGraph* sharedScript_ = nullptr;
};

// The script of one kind of inscription, with its three phase modifiers.
class InscriptionScriptLogic : public EntityLogicScriptConfig {
public:
    // ComponentBasedLogic becomes exactly the initialize, step and end modifiers.
    void CollectComponentModifiers() override;

    ::InscriptionScriptType Type{};
    std::shared_ptr<InscriptionInitializeLogicModifier> InitializeComponent;
    std::shared_ptr<InscriptionLogicModifier> LogicComponent;
    std::shared_ptr<InscriptionEndLogicModifier> EndLogicModifier;
};

} // namespace Vorek::Configs
