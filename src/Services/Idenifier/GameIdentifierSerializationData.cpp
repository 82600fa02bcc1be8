/*
 * Enters the counters record in the save file's class registry during static initialization, and
 * lets the record serve as its own container.
 */
#include "Services/Idenifier/GameIdentifierSerializationData.h"

#include "Services/SaveLoadService/FieldCodec.h"

namespace Vorek::Services::Idenifier {

namespace {

// Known to the save file before anything is saved or loaded.
const bool registered = [] {
    SaveLoadService::SerializableClasses::Register<GameIdentifierSerializationData,
                                                   SaveLoadService::ComponentSerializationData,
                                                   SaveLoadService::ISerializationDataContainer>(
        GameIdentifierSerializationData::className);
    // The value only gives the initializer something to return; the registration is its side
    // effect.
    return true;
}();

} // namespace

std::shared_ptr<SaveLoadService::ComponentSerializationData> GameIdentifierSerializationData::GetData()
{
    // Throws std::bad_weak_ptr when no std::shared_ptr owns the record.
    return shared_from_this();
}

void GameIdentifierSerializationData::SetData(std::shared_ptr<SaveLoadService::ComponentSerializationData> data)
{
    // Both records then share one map, so a later change through either shows in both.
    if (const auto* other = dynamic_cast<const GameIdentifierSerializationData*>(data.get()))
        Identifiers = other->Identifiers;
}

} // namespace Vorek::Services::Idenifier
