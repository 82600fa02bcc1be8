/*
 * Gathers the problems of a save or load, words the field path where they arose, and holds the
 * process-wide registry of polymorphic classes. Register hands a class to Add; encoding then goes
 * from an object through Resolve to its entry, and decoding from a stored name through Find. The
 * registry's functions share one mutex, but the entries they return are read after it is released,
 * so registration has to be finished before saving or loading starts.
 */
#include "Services/SaveLoadService/FieldCodec.h"

#include <mutex>
#include <stdexcept>

namespace Vorek::Services::SaveLoadService {

void CodecReport::Error(std::string text)
{
    // The index gets a copy of text, which is therefore still whole for the move below. It stores
    // the position in entries_: a, b, a gives a with 2 and b with 1.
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
    // size_ also counts levels past the 24 stored names, which keeps Push and Pop balanced. At
    // depth 26 the first 24 are shown, then the dots.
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
    // Entries sit behind unique_ptr, so the pointers in byType and those handed out stay good as
    // the map changes.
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
        // A type may have only one name, since byType leads Resolve to a single entry.
        const auto byType = registry.byType.find(entry.type);
        if (byType != registry.byType.end())
            throw std::logic_error("The class registered as '" + byType->second->name + "' registers again as '" +
                                   entry.name + "'.");
        auto stored = std::make_unique<Class>(std::move(entry));
        registry.byType.emplace(stored->type, stored.get());
        const std::string name = stored->name;
        registry.byName.emplace(name, std::move(stored));
    }
    // Keyed by base, not by class: classes that share a base bring equivalent functions, so the
    // first is kept.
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

// base must be non-null and point at the part that baseKey stands for, because the stored function
// casts it back and applies typeid. The match is on the exact run-time class: an unregistered
// class derived from a registered one gives nulls.
std::pair<const SerializableClasses::Class*, const void*> SerializableClasses::Resolve(const void* baseKey,
                                                                                       const void* base)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto dynamicType = registry.dynamicTypes.find(baseKey);
    if (dynamicType == registry.dynamicTypes.end()) return {nullptr, nullptr};
    const auto found = registry.byType.find(dynamicType->second(base));
    if (found == registry.byType.end()) return {nullptr, nullptr};
    const auto cast = found->second->bases.find(baseKey);
    if (cast == found->second->bases.end()) return {nullptr, nullptr};
    return {found->second, cast->second.fromBase(base)};
}

} // namespace Vorek::Services::SaveLoadService
