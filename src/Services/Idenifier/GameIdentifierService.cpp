/*
 * Keeps the last number per kind in one map, which Next advances and Last reads. Saving shares
 * that map with the record, while loading copies the entries into it, so the service keeps the
 * same map object for life.
 */
#include "Services/Idenifier/GameIdentifierService.h"

#include "Platform/Core/TypeNames.h"
#include "Platform/Engine/Engine.h"
#include "Services/SaveLoadService/FieldCodec.h"

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using Vorek::Services::Idenifier::GameIdentifierSerializationData;
using Vorek::Services::Idenifier::IdentifierCounters;
using Vorek::Services::Idenifier::Identity;
using Vorek::Services::SaveLoadService::ComponentSerializationData;

namespace {

// The name the save file knows the class by; for a class it does not know, the
// class's own name without its namespaces.
std::string ClassNameOf(const ComponentSerializationData& data)
{
    using Vorek::Services::SaveLoadService::SerializableClasses;
    namespace Codec = Vorek::Services::SaveLoadService::Codec;
    // The registry is asked first, so the log shows the same name as the save file.
    const auto [registered, object] = SerializableClasses::Resolve(Codec::TypeKey<ComponentSerializationData>(), &data);
    if (registered != nullptr && object != nullptr) return registered->name;

    return Vorek::Platform::Core::ShortTypeName(typeid(data));
}

} // namespace

std::uint64_t GameIdentifierService::Next(Identity identity)
{
    // With no entry Last gives 1, so 2 is stored and returned; the next call gives 3.
    const std::uint64_t next = Last(identity) + 1;
    identifiers_->insert_or_assign(identity, next);
    return next;
}

std::uint64_t GameIdentifierService::Last(Identity identity) const
{
    // A lookup by find adds no entry, so asking about an unused kind leaves the saved counters
    // unchanged.
    const auto found = identifiers_->find(identity);
    return found == identifiers_->end() ? 1 : found->second;
}

std::shared_ptr<ComponentSerializationData> GameIdentifierService::GetData()
{
    return std::make_shared<GameIdentifierSerializationData>(identifiers_);
}

void GameIdentifierService::SetData(std::shared_ptr<ComponentSerializationData> data)
{
    // The cast also gives null for null data, which is then logged as "null".
    const auto* record = dynamic_cast<const GameIdentifierSerializationData*>(data.get());
    if (record == nullptr) {
        Vorek::Platform::Engine::Debug::LogError(std::string(wrongDataLogText) +
                                                 (data ? ClassNameOf(*data) : std::string("null")));
        return;
    }
    // Taken before emptying: the record may share this very map (one of our own GetData).
    std::vector<std::pair<Identity, std::uint64_t>> counters;
    if (record->Identifiers) counters.assign(record->Identifiers->begin(), record->Identifiers->end());
    // Emptied in place rather than replaced, so records handed out by GetData keep following the
    // service. A record without a map leaves no counters, and each kind starts again at 2.
    identifiers_->clear();
    for (const auto& [identity, last] : counters) identifiers_->insert_or_assign(identity, last);
}
