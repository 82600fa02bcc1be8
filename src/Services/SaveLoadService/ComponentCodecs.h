#pragma once

// The save file's view of the savable component classes: for each, how to write
// it, how to read its fields into a fresh object, and how to hand a read object
// over to an entity.

#include "Platform/Ecs/Entity.h"
#include "Platform/Ecs/IComponent.h"
#include "Services/SaveLoadService/Cbor.h"
#include "Services/SaveLoadService/FieldCodec.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vorek::Services::SaveLoadService {

struct ComponentCodec {
    std::string_view className;
    std::type_index type;
    // Writes [class name, map of fields].
    void (*encode)(Cbor::Writer& writer, const Platform::Ecs::IComponent& component, EncodeContext& context);
    // Reads the map of fields into a component of this class.
    void (*decodeFields)(Cbor::Reader& reader, Platform::Ecs::IComponent& component, DecodeContext& context);
    // Moves a read component into an object of the entity's context and adds it at `index`.
    void (*attach)(Platform::Ecs::Entity& entity, int index, Platform::Ecs::IComponent& read);
};

// The codecs of one context.
struct ContextCodecs {
    // By component index: the codec of each savable class, null for the others.
    std::vector<const ComponentCodec*> byIndex;
    // The indices that have a codec, ascending.
    std::vector<int> savableIndices;
    // The same indices as bits, 64 a word, to be matched against an entity's held bits.
    std::vector<std::uint64_t> savableBits;
};

class ComponentCodecs {
public:
    // Null for a class that is not savable or not known here.
    static const ComponentCodec* Find(std::type_index type);
    // Made on first use per context name.
    static const ContextCodecs& ForContext(const Platform::Ecs::ContextInfo& context);
    // Savable classes of the catalogue that have no codec here ("Context.Class").
    static std::vector<std::string> SavableClassesWithoutCodec();
};

} // namespace Vorek::Services::SaveLoadService
