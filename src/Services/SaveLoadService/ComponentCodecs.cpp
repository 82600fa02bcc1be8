#include "Services/SaveLoadService/ComponentCodecs.h"

#include "EcsExtentions/ComponentIndicesMap.h"
#include "Services/SaveLoadService/ComponentSerializationData.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"
#include "Components/SavableComponentTypes.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Vorek::Services::SaveLoadService {

namespace {

using Platform::Ecs::IComponent;

template <class T>
void EncodeComponent(Cbor::Writer& writer, const IComponent& component, EncodeContext& context)
{
    const T& value = static_cast<const T&>(component);
    writer.ArrayHeader(2);
    writer.Name(T::className);
    FieldPath::Scope scope(context.path, T::className);
    if constexpr (Codec::CustomSerialized<T>) {
        // Only the container's state, under its own entry; nothing when there is none.
        std::shared_ptr<ComponentSerializationData> data =
            value.DataContainerValue ? value.DataContainerValue->GetData() : nullptr;
        if (!data) {
            writer.MapHeader(0);
            return;
        }
        writer.MapHeader(1);
        writer.Name(T::serializationDataEntry);
        FieldPath::Scope entry(context.path, T::serializationDataEntry);
        Codec::Encode(writer, data, context);
    } else {
        Codec::EncodeFields(writer, value, context);
    }
}

template <class T>
void DecodeComponentFields(Cbor::Reader& reader, IComponent& component, DecodeContext& context)
{
    T& value = static_cast<T&>(component);
    FieldPath::Scope scope(context.path, T::className);
    if constexpr (Codec::CustomSerialized<T>) {
        // The entry becomes the data container; the service itself stays empty.
        const std::uint64_t pairs = reader.ReadMapHeader();
        Cbor::Reader::Nest nest(reader);
        bool seen = false;
        for (std::uint64_t i = 0; i < pairs; ++i) {
            const std::string_view name = reader.ReadText();
            if (name != T::serializationDataEntry || seen) {
                context.report.Error(context.path.Describe() + (seen ? ": a second entry '" : ": no entry '") +
                                     std::string(name) + "'; it is skipped.");
                reader.Skip();
                continue;
            }
            seen = true;
            FieldPath::Scope entry(context.path, name);
            Codec::DecodeKeeping(reader, value.DataContainerValue, context);
        }
    } else {
        Codec::DecodeFields(reader, value, context);
    }
}

template <class T>
void AttachComponent(Platform::Ecs::Entity& entity, int index, IComponent& read)
{
    T* component = entity.CreateComponent<T>(index);
    *component = std::move(static_cast<T&>(read));
    entity.AddComponent(index, component);
}

template <class T>
ComponentCodec CodecOf()
{
    static_assert(T::savable, "only savable classes reach the save file");
    return {T::className, std::type_index(typeid(T)), &EncodeComponent<T>, &DecodeComponentFields<T>,
            &AttachComponent<T>};
}

template <class... T>
std::vector<ComponentCodec> MakeCodecs(ComponentTypeList<T...>)
{
    return {CodecOf<T>()...};
}

struct Tables {
    std::vector<ComponentCodec> codecs = MakeCodecs(SavableComponentTypes{});
    std::unordered_map<std::type_index, const ComponentCodec*> byType;
    std::mutex mutex;
    std::map<std::string, ContextCodecs, std::less<>> byContext;

    Tables()
    {
        for (const ComponentCodec& codec : codecs) byType.emplace(codec.type, &codec);
    }
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

} // namespace

const ComponentCodec* ComponentCodecs::Find(std::type_index type)
{
    const auto& byType = TheTables().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const ContextCodecs& ComponentCodecs::ForContext(const Platform::Ecs::ContextInfo& context)
{
    Tables& tables = TheTables();
    std::lock_guard lock(tables.mutex);
    auto found = tables.byContext.find(context.name);
    if (found == tables.byContext.end()) {
        ContextCodecs codecs;
        codecs.byIndex.reserve(context.componentTypes.size());
        for (const Platform::Ecs::ComponentType* type : context.componentTypes) {
            const ComponentCodec* codec = type->savable ? Find(type->type) : nullptr;
            if (codec != nullptr) codecs.savableIndices.push_back(static_cast<int>(codecs.byIndex.size()));
            codecs.byIndex.push_back(codec);
        }
        codecs.savableBits.assign((codecs.byIndex.size() + 63) / 64, 0);
        for (const int index : codecs.savableIndices)
            codecs.savableBits[static_cast<std::size_t>(index) / 64] |= std::uint64_t{1} << (index % 64);
        found = tables.byContext.emplace(context.name, std::move(codecs)).first;
    }
    return found->second;
}

std::vector<std::string> ComponentCodecs::SavableClassesWithoutCodec()
{
    std::vector<std::string> missing;
    for (const char* contextName : {"Game", "Calculations", "Input", "Services", "LogicConfig", "RoomsConfig", "UI"}) {
        const EcsExtentions::ComponentsLookupInfo* lookup = EcsExtentions::ComponentIndicesMap::GetLookupForContext(contextName);
        if (lookup == nullptr) continue;
        for (const Platform::Ecs::ComponentType* type : lookup->componentTypes)
            if (type->savable && Find(type->type) == nullptr)
                missing.push_back(std::string(contextName) + "." + std::string(type->className));
    }
    return missing;
}

} // namespace Vorek::Services::SaveLoadService
