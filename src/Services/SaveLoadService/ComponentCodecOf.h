/*
 * Builds the table entry through which the save code handles one component class without knowing
 * its type. The functions cast from IComponent unchecked, so an entry may only be given components
 * of its own class. Encoding writes a two-item array, the class name and then the content;
 * decoding starts at the content, so the array header and name must have been read before.
 * Attaching comes last and moves the decoded value into a component of the entity.
 */
#pragma once

// The codec of one savable class, made from the class's fields. The generated
// sources make the codecs of the catalogue a slice each (Components/SavableCodecs.h).

#include "Services/SaveLoadService/ComponentCodecs.h"
#include "Services/SaveLoadService/ComponentSerializationData.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Vorek::Services::SaveLoadService::CodecOfClass {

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
            // The array header has promised two items, so missing state still needs an empty map;
            // decoding it leaves the container untouched.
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
                // The name is already read, so its value must be passed over, or the next round
                // would take that value for a name. The first matching entry wins.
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
    // The entity provides the component, which is filled before AddComponent so that it is never
    // added empty; `read` is left moved-from.
    T* component = entity.CreateComponent<T>(index);
    *component = std::move(static_cast<T&>(read));
    entity.AddComponent(index, component);
}

template <class T>
ComponentCodec CodecOf()
{
    // Stops the build when a codec is requested for a class not marked savable.
    static_assert(T::savable, "only savable classes reach the save file");
    return {T::className, std::type_index(typeid(T)), &EncodeComponent<T>, &DecodeComponentFields<T>,
            &AttachComponent<T>};
}

} // namespace Vorek::Services::SaveLoadService::CodecOfClass
