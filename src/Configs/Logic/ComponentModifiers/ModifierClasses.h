#pragma once

// The closed table of entity modifier classes and their params classes. The content
// loader makes modifiers from it, the save file registers it (so the phase
// components keep their modifiers across a save), and the tests walk it: a class
// belongs to the game only through this table.
//
// In content a modifier is an object naming its class, with its fields by name:
//
//     {"class": "InscriptionMultitapLogic", "Params": {"TapsCount": 3}}
//
// A params object may name its class too ("class"); it must then be the modifier's own.

#include "Configs/Logic/ComponentModifiers/InscriptionModifiers.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// X(class): every modifier class, by phase.
#define VOREK_ENTITY_MODIFIER_CLASSES(X)                                                                               \
    X(HiddenInscriptionLogic)                                                                                          \
    X(SimpleShowInscriptionInitialize)                                                                                 \
    X(HudTextInitializeGraffitiLogic)                                                                                  \
    X(TextAssembleInitializationLogic)                                                                                 \
    X(ToxicTextAssembleLogic)                                                                                          \
    X(InitializeSyllableGraffitiLogic)                                                                                 \
    X(InscriptionTapLogic)                                                                                             \
    X(InscriptionMultitapLogic)                                                                                        \
    X(TimingInscriptionMultitapLogic)                                                                                  \
    X(InscriptionTimerLogic)                                                                                           \
    X(InscriptionRubLogic)                                                                                             \
    X(InscriptionPartialRubLogic)                                                                                      \
    X(CompleteDestructableEndInscriptionLogic)                                                                         \
    X(CompleteDestructableTimerHiddenEndInscriptionLogic)                                                              \
    X(ChangeToxicGraffitiEndLogic)                                                                                     \
    X(TapWaitingInscriptionEndLogic)

// X(class): every params class.
#define VOREK_ENTITY_MODIFIER_PARAMS_CLASSES(X)                                                                        \
    X(HiddenInscriptionInitializeLogicParams)                                                                          \
    X(SimpleShowInscriptionInitializeParams)                                                                           \
    X(HudTextInitializeGraffitiParams)                                                                                 \
    X(TextAssembleInitializationLogicParams)                                                                           \
    X(ToxicTextAssembleLogicParams)                                                                                    \
    X(InitializeSyllableGraffitiParams)                                                                                \
    X(InscriptionMultitapLogicParams)                                                                                  \
    X(TimingInscriptionMultitapLogicParams)                                                                            \
    X(InscriptionTimerLogicParams)                                                                                     \
    X(InscriptionRubLogicParams)                                                                                       \
    X(InscriptionPartialRubLogicParams)                                                                                \
    X(CompleteDestructableEndInscriptionLogicParams)                                                                   \
    X(CompleteDestructableTimerHiddenEndInscriptionLogicParams)

namespace Vorek::Configs::ComponentModifiers {

// A modifier in content that cannot be read: the field (a path below the modifier,
// "Params.TapsCount"; empty for the modifier itself) and what is wrong.
class ModifierFormatError : public std::runtime_error {
public:
    ModifierFormatError(std::string field, const std::string& message)
        : std::runtime_error(message), field_(std::move(field))
    {
    }
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

const std::vector<std::string_view>& ModifierClassNames();
const std::vector<std::string_view>& ModifierParamsClassNames();

// A new modifier (with default params) or params object of the class; null for a name
// the table does not hold.
std::shared_ptr<EntityComponentsModifier> MakeModifier(std::string_view className);
std::shared_ptr<EntityLogicModifierParams> MakeModifierParams(std::string_view className);
// The class name of the object; empty for a class the table does not hold.
std::string_view ClassNameOf(const EntityComponentsModifier& modifier);
std::string_view ClassNameOf(const EntityLogicModifierParams& params);

// Reads one modifier of content; null for a JSON null. Throws ModifierFormatError.
std::shared_ptr<EntityComponentsModifier> ReadModifier(const nlohmann::json& json);

// Reads one params object of content ({"class": ..., fields}). Throws ModifierFormatError.
std::shared_ptr<EntityLogicModifierParams> ReadModifierParams(const nlohmann::json& json);

// Makes the table known to the save file (done once, before the first save or load).
void RegisterModifierClasses();

} // namespace Vorek::Configs::ComponentModifiers
