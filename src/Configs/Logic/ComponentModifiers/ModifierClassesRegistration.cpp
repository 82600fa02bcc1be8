// The save file's registration of the modifier table: the codec of every modifier and
// params class, built apart from the content readers of ModifierClasses.cpp.

#include "Configs/Logic/ComponentModifiers/ModifierClasses.h"

#include "Services/SaveLoadService/FieldCodec.h"

#include <string_view>
#include <type_traits>

namespace Vorek::Configs::ComponentModifiers {

namespace {

// The base lists are fixed at compile time from what T derives from, so a new class in the table
// needs no edit here unless it brings a new phase base.
template <class T>
void RegisterModifier(std::string_view name)
{
    using namespace Services::SaveLoadService;
    // The first matching phase base wins; a class with none of the three is registered under
    // EntityComponentsModifier alone.
    if constexpr (std::is_base_of_v<InscriptionInitializeLogicModifier, T>)
        SerializableClasses::Register<T, EntityComponentsModifier, InscriptionInitializeLogicModifier>(name);
    else if constexpr (std::is_base_of_v<InscriptionLogicModifier, T>)
        SerializableClasses::Register<T, EntityComponentsModifier, InscriptionLogicModifier>(name);
    else if constexpr (std::is_base_of_v<InscriptionEndLogicModifier, T>)
        SerializableClasses::Register<T, EntityComponentsModifier, InscriptionEndLogicModifier>(name);
    else
        SerializableClasses::Register<T, EntityComponentsModifier>(name);
}

} // namespace

void RegisterModifierClasses()
{
// The leading :: takes the class from the global namespace, while #Class gives the bare name:
// InscriptionTapLogic is registered as "InscriptionTapLogic". Renaming a class therefore changes
// the name it is registered under.
#define VOREK_REGISTER_MODIFIER(Class) RegisterModifier<::Class>(#Class);
    VOREK_ENTITY_MODIFIER_CLASSES(VOREK_REGISTER_MODIFIER)
#undef VOREK_REGISTER_MODIFIER
#define VOREK_REGISTER_PARAMS(Class)                                                                                   \
    Services::SaveLoadService::SerializableClasses::Register<::Class, EntityLogicModifierParams>(#Class);
    VOREK_ENTITY_MODIFIER_PARAMS_CLASSES(VOREK_REGISTER_PARAMS)
#undef VOREK_REGISTER_PARAMS
}

} // namespace Vorek::Configs::ComponentModifiers
