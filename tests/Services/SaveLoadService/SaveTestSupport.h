/*
 * Lets tests save contexts to disk, load them into new ones and compare the results without
 * knowing the component classes. SaveWorld owns the engine, service and contexts, and its Save
 * waits for the file, so a test can read or reload it at once. ValueMaker and SameValues recurse
 * through fields, shared pointers, sequences and maps by the same Codec traits, so a field kind
 * added to one needs a branch in the other. Both carry a FieldPath, which names the field they are
 * at when one can't be filled or differs. TestSerializationData stands behind the two interface
 * pointer types that have no fields of their own to walk.
 */
#pragma once

// What the save tests share: a world over a fresh data folder, a test-only saved
// service state, and value makers and comparers that walk any savable class
// through its field reflection.

#include "Contexts/Contexts.h"
#include "Platform/Engine/Engine.h"
#include "Services/Idenifier/Identity.h"
#include "Services/SaveLoadService/ComponentSerializationData.h"
#include "Services/SaveLoadService/FieldCodec.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"
#include "Services/SaveLoadService/SaveFiles.h"
#include "Services/SaveLoadService/SaveLoadService.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Vorek::Testing {

// A service state known only to the tests.
class TestSerializationData final : public Services::SaveLoadService::ComponentSerializationData,
                                    public Services::SaveLoadService::ISerializationDataContainer,
                                    public std::enable_shared_from_this<TestSerializationData> {
public:
    std::shared_ptr<Platform::Core::OrderedMap<Services::Idenifier::Identity, std::uint64_t>> Counters;
    std::string Note;

    // The const and non-const overloads must pass the same names in the same order. The tests look
    // for "Note" in the file by this name, and SameFields pairs fields by position.
    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Counters", Counters);
        visit("Note", Note);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Counters", Counters);
        visit("Note", Note);
    }

    // shared_from_this needs an object already owned by a shared_ptr, so create it with
    // make_shared, as MakeTestData does; on a plain object the call throws std::bad_weak_ptr.
    std::shared_ptr<Services::SaveLoadService::ComponentSerializationData> GetData() override { return shared_from_this(); }
    // Empty because the container is its own data: GetData hands out this very object.
    void SetData(std::shared_ptr<Services::SaveLoadService::ComponentSerializationData>) override {}
};

// A service state that nothing registers.
class UnregisteredSerializationData final : public Services::SaveLoadService::ComponentSerializationData,
                                            public Services::SaveLoadService::ISerializationDataContainer,
                                            public std::enable_shared_from_this<UnregisteredSerializationData> {
public:
    // Starts at a value other than zero and is never expected back, since an object of this class
    // is saved as null.
    int Value = 7;
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Value", Value);
    }
    std::shared_ptr<Services::SaveLoadService::ComponentSerializationData> GetData() override { return shared_from_this(); }
    void SetData(std::shared_ptr<Services::SaveLoadService::ComponentSerializationData>) override {}
};

inline void RegisterTestSerializationData()
{
    // The static initialiser runs once per process, so any number of SaveWorld objects register
    // the class a single time.
    static const bool registered = [] {
        Services::SaveLoadService::SerializableClasses::Register<
            TestSerializationData, Services::SaveLoadService::ComponentSerializationData,
            Services::SaveLoadService::ISerializationDataContainer>("TestSerializationData");
        return true;
    }();
    (void)registered;
}

inline std::shared_ptr<TestSerializationData> MakeTestData(std::uint64_t unsavable, std::string note)
{
    auto data = std::make_shared<TestSerializationData>();
    data->Counters = std::make_shared<Platform::Core::OrderedMap<Services::Idenifier::Identity, std::uint64_t>>();
    data->Counters->insert_or_assign(Services::Idenifier::Identity::Unsavable, unsavable);
    // Derived from the first counter so that the two differ and a swap shows: 41 gives 124, and
    // 1005 gives 3016.
    data->Counters->insert_or_assign(Services::Idenifier::Identity::Common, unsavable * 3 + 1);
    data->Note = std::move(note);
    return data;
}

// An engine over a fresh data folder, the save service, and the contexts.
class SaveWorld {
public:
    // First made, last gone: the service logs through the engine until it is destroyed.
    mutable TestEngine engine;
    // Declared after the engine and before the contexts. Members are built in this order and
    // destroyed in reverse, so the contexts go first, then the service, then the engine.
    std::unique_ptr<Services::SaveLoadService::SaveLoadService> service;
    std::unique_ptr<Contexts> contexts;

    // The hook is handed to the service as it is; by default it is empty.
    explicit SaveWorld(Services::SaveLoadService::SaveWriter::WriteStartHook hook = {})
        : service(std::make_unique<Services::SaveLoadService::SaveLoadService>(std::move(hook))),
          contexts(std::make_unique<Contexts>())
    {
        // Has to happen before the first save or load, because a container of an unregistered
        // class is written as null.
        RegisterTestSerializationData();
    }

    std::filesystem::path savesFolder() const
    {
        return Services::SaveLoadService::SaveFiles::Folder(engine.folder());
    }
    std::filesystem::path fileOf(std::string_view state) const
    {
        return Services::SaveLoadService::SaveFiles::FileOf(engine.folder(), state);
    }
    std::filesystem::path mainFile() const { return fileOf("MainState"); }

    void Save(const std::string& state = "MainState")
    {
        service->SaveState(*contexts, state);
        // Without this wait a test that opens the file right after Save could find it missing or
        // still holding the previous state.
        service->WaitUntilWritten();
    }
    // Loads into new contexts, which replace the old ones.
    Contexts& LoadFresh(const std::string& state = "MainState")
    {
        // The old contexts are destroyed here, so any entity or component reference taken from
        // them dangles afterwards. The engine and service stay, and with them the errors logged so
        // far.
        contexts = std::make_unique<Contexts>();
        return service->LoadState(*contexts, state);
    }

    std::vector<std::string> Errors() const
    {
        // Collects from the whole log of this engine, so errors of earlier saves and loads in the
        // same test are included.
        std::vector<std::string> errors;
        for (const auto& record : engine.engine().log().records())
            if (record.level == Platform::Engine::LogLevel::Error) errors.push_back(record.text);
        return errors;
    }
    bool HasErrorContaining(std::string_view part) const
    {
        for (const auto& text : Errors())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    // A savable game entity carrying a tag, the simplest state to tell saves apart.
    GameEntity& AddTagged(const std::string& tag)
    {
        GameEntity& entity = contexts->game->CreateEntity();
        entity.isSavableEntity(true);
        entity.AddTag(tag);
        return entity;
    }
    std::vector<std::string> Tags()
    {
        // Tags come in the order the group returns its entities; a test with several entities
        // should not take that for the order of creation unless the group promises it.
        std::vector<std::string> tags;
        for (GameEntity* entity : contexts->game->GetGroup(GameMatcher::Tag()).GetEntities())
            tags.push_back(entity->tag().Value);
        return tags;
    }

};

inline std::filesystem::path WithSuffix(std::filesystem::path path, const std::string& suffix)
{
    // += appends to the text of the path without a separator, where /= would add a new path
    // element: "a.dat" with ".x" gives "a.dat.x".
    path += suffix;
    return path;
}

// MainState.dat holds "second", its backup "first".
inline void SaveTwice(SaveWorld& world)
{
    GameEntity& entity = world.AddTagged("first");
    world.Save();
    // The reference is still valid because Save leaves the contexts in place; after LoadFresh it
    // would not be.
    entity.ReplaceTag("second");
    world.Save();
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    // Binary mode keeps line-end bytes unchanged. A file that can't be opened gives an empty
    // vector rather than an error, so a missing file looks like an empty one.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    // Truncation matters when the new bytes are fewer than the old ones: no tail of the former
    // content is left.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Makes values unlike the ones they replace, for any field type the save file
// holds. Fields it cannot fill (objects of classes that are only declared) are
// left empty and named in `unfilled`.
struct ValueMaker {
    // Members are set by position, as in ValueMaker{seed, {}, path}, so their order is part of the
    // interface. Seeds are expected to be zero or more.
    int seed = 0;
    std::vector<std::string> unfilled;
    Services::SaveLoadService::FieldPath path;

    template <class T>
    void Fill(T& value)
    {
        namespace Codec = Services::SaveLoadService::Codec;
        // A bool has one other value, so the seed plays no part, and filling it twice brings back
        // the start.
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_enum_v<T>) {
            // Moves the value on by 1 to 3, never by 0: from 0, seed 4 gives 0 + 1 + 1 = 2. The
            // result need not be a named enumerator.
            value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1 + seed % 3);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            // Past the one- and two-byte forms, and negative.
            value = static_cast<T>(-(static_cast<std::int64_t>(value) + 70000 + seed));
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            // 2^40 doesn't fit in 32 bits, so a value cut to four bytes on the way would come back
            // different.
            value = value + (std::uint64_t{1} << 40) + static_cast<std::uint64_t>(seed);
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(value + 1 + static_cast<T>(seed));
        } else if constexpr (std::is_floating_point_v<T>) {
            // A third is not a short binary fraction: single precision must hold exactly.
            value = value + static_cast<T>(1) / static_cast<T>(3) + static_cast<T>(seed + 1);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // The letters take two or three bytes each in UTF-8, so a length counted in characters
            // instead of bytes would break the round trip.
            value += "ünï字-" + std::to_string(seed);
        } else if constexpr (std::is_same_v<T, Platform::Core::DateTime>) {
            // The last second but one of a leap day, with a final part between 1 and 998 and so
            // never zero: seed 5 gives 6.
            value = Platform::Core::DateTime::FromParts(2024, 2, 29, 23, 59, 58, 1 + seed % 998);
        } else if constexpr (Codec::IsSharedOf<T>::value) {
            FillShared(value);
        } else {
            // Any other type is walked as a record of fields. The scope object lives for one
            // field, so a path reported from inside names where the recursion stands.
            Codec::ForEachField(value, [this](std::string_view name, auto& field) {
                Services::SaveLoadService::FieldPath::Scope scope(path, name);
                Fill(field);
            });
        }
    }

    // Puts a new object in the pointer and leaves the old one untouched. The pointee is built even
    // if the pointer was null, so a class that reaches itself through its own fields would recurse
    // without end.
    template <class U>
    void FillShared(std::shared_ptr<U>& value)
    {
        namespace Codec = Services::SaveLoadService::Codec;
        if constexpr (Codec::IsSequenceOf<U>::value) {
            auto items = std::make_shared<U>();
            for (int i = 0; i < 2; ++i) {
                typename U::value_type item{};
                // The items use neighbouring seeds so that their order can be checked: from 0,
                // seed 5 gives the ints -70005 and -70006. The inner maker starts from a copy of
                // the path, and its unfilled list has to be merged back by hand.
                ValueMaker inner{seed + i, {}, path};
                inner.Fill(item);
                unfilled.insert(unfilled.end(), inner.unfilled.begin(), inner.unfilled.end());
                // Lists take push_back; set-like containers have none and take insert, which would
                // drop an equal second item.
                if constexpr (requires { items->push_back(item); })
                    items->push_back(std::move(item));
                else
                    items->insert(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (Codec::IsMapOf<U>::value) {
            auto items = std::make_shared<U>();
            for (int i = 0; i < 2; ++i) {
                typename U::key_type key{};
                typename U::mapped_type item{};
                ValueMaker inner{seed + i, {}, path};
                inner.Fill(key);
                inner.Fill(item);
                unfilled.insert(unfilled.end(), inner.unfilled.begin(), inner.unfilled.end());
                // try_emplace keeps the first entry if both keys are equal. Enum keys stay apart:
                // from 0, seeds 2 and 3 give 3 and 1.
                items->try_emplace(std::move(key), std::move(item));
            }
            value = std::move(items);
        } else if constexpr (Codec::FieldRecord<U>) {
            auto record = std::make_shared<U>();
            Fill(*record);
            value = std::move(record);
        } else if constexpr (std::is_same_v<U, Services::SaveLoadService::ISerializationDataContainer> ||
                             std::is_same_v<U, Services::SaveLoadService::ComponentSerializationData>) {
            // These two types are interfaces, so a concrete registered class has to stand in.
            // SameShared casts to that same class when it compares.
            value = MakeTestData(1000 + static_cast<std::uint64_t>(seed), "state " + std::to_string(seed));
        } else {
            // The recorded path is what lets unchangedField accept a top-level field that is still
            // empty.
            unfilled.push_back(path.Describe());
            value.reset();
        }
    }
};

// Field-by-field equality; floats compare bit for bit. `where` names the first
// difference.
struct SameValues {
    // Written only while empty, so later differences never replace the first one. Use a new object
    // for each comparison, or an old difference remains.
    std::string where;
    Services::SaveLoadService::FieldPath path;

    template <class T>
    bool operator()(const T& a, const T& b)
    {
        namespace Codec = Services::SaveLoadService::Codec;
        // Comparing bits makes a NaN equal to the same NaN and tells 0.0 from -0.0, which == would
        // not. Pointer and record branches return directly, because the nested comparison has
        // already noted its own difference.
        bool same;
        if constexpr (std::is_same_v<T, float>)
            same = std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
        else if constexpr (std::is_same_v<T, double>)
            same = std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                           std::is_same_v<T, Platform::Core::DateTime>)
            same = a == b;
        else if constexpr (Codec::IsSharedOf<T>::value)
            return SameShared(a, b);
        else
            return SameFields(a, b);
        if (!same && where.empty()) where = path.Describe();
        return same;
    }

    template <class T>
    bool SameFields(const T& a, const T& b)
    {
        namespace Codec = Services::SaveLoadService::Codec;
        // The two objects can't be visited in step, so the addresses of b's fields are gathered
        // first and matched by position while a is visited. Casting back to F relies on both
        // visits giving the same types in the same order.
        std::vector<const void*> fieldsOfB;
        Codec::ForEachField(b, [&](std::string_view, const auto& field) { fieldsOfB.push_back(&field); });
        bool same = true;
        std::size_t at = 0;
        Codec::ForEachField(a, [&](std::string_view name, const auto& field) {
            Services::SaveLoadService::FieldPath::Scope scope(path, name);
            using F = std::remove_cvref_t<decltype(field)>;
            // The walk goes on after a difference, and `at` advances with each field, so the
            // remaining pairs stay aligned.
            if (!(*this)(field, *static_cast<const F*>(fieldsOfB[at++]))) same = false;
        });
        return same;
    }

    template <class U>
    bool SameShared(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b)
    {
        namespace Codec = Services::SaveLoadService::Codec;
        // Two null pointers are equal and one null is a difference; past this line both can be
        // dereferenced.
        if (!a || !b) return Note(!a && !b);
        if constexpr (Codec::IsSequenceOf<U>::value) {
            // Checked before the walk because `other` has no end test of its own and would run
            // past a shorter b.
            if (a->size() != b->size()) return Note(false);
            auto other = b->begin();
            // Items are paired by position, so the same items in another order count as different.
            for (const auto& item : *a)
                if (!(*this)(item, *other++)) return false;
            return true;
        } else if constexpr (Codec::IsMapOf<U>::value) {
            if (a->size() != b->size()) return Note(false);
            auto other = b->begin();
            for (const auto& [key, item] : *a) {
                // Keys are compared as well as items, so an entry restored under the wrong key is
                // found; the path names the map field, not the entry.
                if (!(*this)(key, other->first) || !(*this)(item, other->second)) return false;
                ++other;
            }
            return true;
        } else if constexpr (Codec::FieldRecord<U>) {
            return SameFields(*a, *b);
        } else if constexpr (std::is_same_v<U, Services::SaveLoadService::ISerializationDataContainer> ||
                             std::is_same_v<U, Services::SaveLoadService::ComponentSerializationData>) {
            // The interfaces expose no fields, so both sides must really be TestSerializationData;
            // an object of any other class counts as a difference.
            const auto* left = dynamic_cast<const TestSerializationData*>(a.get());
            const auto* right = dynamic_cast<const TestSerializationData*>(b.get());
            if (left == nullptr || right == nullptr) return Note(false);
            return SameFields(*left, *right);
        } else {
            // Only declared here: no object of it can be made, so none can be compared.
            return Note(false);
        }
    }

    // Records the current path for differences that belong to the pointer or container itself,
    // such as a null or a size, and passes the verdict through so that callers can return it
    // directly.
    bool Note(bool same)
    {
        if (!same && where.empty()) where = path.Describe();
        return same;
    }
};

} // namespace Vorek::Testing
