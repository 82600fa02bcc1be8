#include "Services/SaveLoadService/FieldCodec.h"

#include <mutex>
#include <typeindex>
#include <vector>
#include <stdexcept>

namespace Vorek::Services::SaveLoadService {

void CodecReport::Error(std::string text)
{
    const auto [at, added] = index_.try_emplace(text, entries_.size());
    if (added)
        entries_.emplace_back(std::move(text), 1);
    else
        ++entries_[at->second].second;
}

std::vector<std::string> CodecReport::Texts() const
{
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const auto& [text, count] : entries_)
        texts.push_back(count == 1 ? text : text + " (" + std::to_string(count) + " times)");
    return texts;
}

std::string FieldPath::Describe() const
{
    std::string text;
    const std::size_t shown = std::min(size_, names_.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) text += '.';
        text += names_[i];
    }
    if (size_ > shown) text += "...";
    return text;
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<SerializableClasses::Class>, std::less<>> byName;
    std::unordered_map<std::type_index, const SerializableClasses::Class*> byType;
    std::unordered_map<const void*, std::type_index (*)(const void*)> dynamicTypes;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

void SerializableClasses::Add(Class entry, std::vector<std::pair<const void*, DynamicType>> bases)
{
    if (entry.name.empty() || !Cbor::IsValidUtf8(entry.name))
        throw std::logic_error("A serializable class needs a name of UTF-8 text.");
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto known = registry.byName.find(entry.name);
    if (known != registry.byName.end()) {
        if (known->second->type != entry.type)
            throw std::logic_error("Two classes register the serializable name '" + entry.name + "'.");
        // The same class again: it may add bases.
        for (auto& [key, base] : entry.bases) known->second->bases.try_emplace(key, base);
    } else {
        const auto byType = registry.byType.find(entry.type);
        if (byType != registry.byType.end())
            throw std::logic_error("The class registered as '" + byType->second->name + "' registers again as '" +
                                   entry.name + "'.");
        auto stored = std::make_unique<Class>(std::move(entry));
        registry.byType.emplace(stored->type, stored.get());
        const std::string name = stored->name;
        registry.byName.emplace(name, std::move(stored));
    }
    for (const auto& [key, dynamicType] : bases) registry.dynamicTypes.try_emplace(key, dynamicType);
}

std::vector<const SerializableClasses::Class*> SerializableClasses::All()
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<const Class*> classes;
    classes.reserve(registry.byName.size());
    for (const auto& [name, entry] : registry.byName) classes.push_back(entry.get());
    return classes;
}

const SerializableClasses::Class* SerializableClasses::Find(std::string_view className)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto found = registry.byName.find(className);
    return found == registry.byName.end() ? nullptr : found->second.get();
}

namespace {

// What a thread has resolved before: the classes a save meets are few and met again
// and again, so the registry's lock and its hashing of type names are taken once per
// base and class. Only what was found is kept: classes and their bases are never
// removed, so a hit stays right.
struct ResolvedClass {
    const void* baseKey;
    // The dynamic type's name: the same name object is the same type (comparing the
    // types themselves compares their names' texts when the objects differ).
    const char* typeName;
    const SerializableClasses::Class* found;
    const void* (*fromBase)(const void* base);
};
struct ResolvedBase {
    const void* baseKey;
    std::type_index (*dynamicType)(const void* base);
};
struct ResolveCache {
    static constexpr std::size_t capacity = 32;
    std::vector<ResolvedBase> bases;
    std::vector<ResolvedClass> classes;
};

thread_local ResolveCache resolveCache;

} // namespace

std::pair<const SerializableClasses::Class*, const void*> SerializableClasses::Resolve(const void* baseKey,
                                                                                       const void* base)
{
    ResolveCache& cache = resolveCache;
    std::type_index (*dynamicType)(const void*) = nullptr;
    for (const ResolvedBase& known : cache.bases)
        if (known.baseKey == baseKey) dynamicType = known.dynamicType;
    if (dynamicType != nullptr) {
        const std::type_index type = dynamicType(base);
        const char* typeName = type.name();
        for (const ResolvedClass& known : cache.classes)
            if (known.typeName == typeName && known.baseKey == baseKey) return {known.found, known.fromBase(base)};
    }

    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto registered = registry.dynamicTypes.find(baseKey);
    if (registered == registry.dynamicTypes.end()) return {nullptr, nullptr};
    if (dynamicType == nullptr && cache.bases.size() < ResolveCache::capacity)
        cache.bases.push_back({baseKey, registered->second});
    const std::type_index type = registered->second(base);
    const auto found = registry.byType.find(type);
    if (found == registry.byType.end()) return {nullptr, nullptr};
    const auto cast = found->second->bases.find(baseKey);
    if (cast == found->second->bases.end()) return {nullptr, nullptr};
    if (cache.classes.size() < ResolveCache::capacity)
        cache.classes.push_back({baseKey, type.name(), found->second, cast->second.fromBase});
    return {found->second, cast->second.fromBase(base)};
}

} // namespace Vorek::Services::SaveLoadService
