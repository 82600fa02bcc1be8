/*
 * Builds one process-wide table of component codecs on first use and serves it through two
 * lookups: by C++ type, and by component index within a context. The type lookup stays unchanged
 * once built, so Find takes no lock. ForContext fills its lookup lazily under a mutex and asks
 * Find for each savable type.
 */
#include "Services/SaveLoadService/ComponentCodecs.h"

#include "EcsExtentions/ComponentIndicesMap.h"
#include "Components/SavableCodecs.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Vorek::Services::SaveLoadService {

namespace {

std::vector<ComponentCodec> AllCodecs()
{
    std::vector<ComponentCodec> codecs;
    codecs.reserve(savableClassCount);
    AppendSavableCodecs(codecs);
    return codecs;
}

struct Tables {
    std::vector<ComponentCodec> codecs = AllCodecs();
    std::unordered_map<std::type_index, const ComponentCodec*> byType;
    std::mutex mutex;
    std::map<std::string, ContextCodecs, std::less<>> byContext;

    Tables()
    {
        // The map points into codecs, which must not grow or be reassigned afterwards. If a type
        // occurs twice, the first codec stays.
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
    // Find runs while this lock is held, so it must not lock the same mutex. The returned
    // reference outlives the lock because map nodes stay put and entries are not erased or
    // changed.
    std::lock_guard lock(tables.mutex);
    auto found = tables.byContext.find(context.name);
    if (found == tables.byContext.end()) {
        ContextCodecs codecs;
        codecs.byIndex.reserve(context.componentTypes.size());
        for (const Platform::Ecs::ComponentType* type : context.componentTypes) {
            const ComponentCodec* codec = type->savable ? Find(type->type) : nullptr;
            if (codec != nullptr) codecs.savableIndices.push_back(static_cast<int>(codecs.byIndex.size()));
            // Null is pushed too, which keeps each position equal to the component index.
            codecs.byIndex.push_back(codec);
        }
        // Rounds up to whole words: 70 types need 2, and index 69 becomes bit 5 of word 1.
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
        // A context without a lookup adds nothing to the list.
        if (lookup == nullptr) continue;
        for (const Platform::Ecs::ComponentType* type : lookup->componentTypes)
            if (type->savable && Find(type->type) == nullptr)
                missing.push_back(std::string(contextName) + "." + std::string(type->className));
    }
    return missing;
}

} // namespace Vorek::Services::SaveLoadService
