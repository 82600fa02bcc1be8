// Every savable class of every context goes through the file and comes back equal,
// field by field. The classes are taken from the catalogue, not listed here.

#include "Services/SaveLoadService/SaveRoundTripHelpers.h"
#include "Services/SaveLoadService/SaveTestSupport.h"

#include "EcsExtentions/ComponentIndicesMap.h"
#include "Platform/Core/Json.h"
#include "Services/SaveLoadService/ComponentCodecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>
#include <utility>

namespace Vorek::Testing {
namespace {

using Platform::Ecs::ComponentType;
using Platform::Ecs::ContextBase;
using Platform::Ecs::IComponent;
using Services::SaveLoadService::ComponentCodecs;

// The pack counts from 0 while AddClassHelpers counts slices from 1, hence the + 1. The included
// header only declares that template, so each slice from 1 to the pack's size needs an
// instantiation in some linked source, made with the same slice count.
template <int... Slice>
ClassHelperMap HelpersOfSlices(std::integer_sequence<int, Slice...>)
{
    ClassHelperMap helpers;
    (AddClassHelpers<Slice + 1, static_cast<int>(sizeof...(Slice))>(helpers), ...);
    return helpers;
}

const ClassHelperMap& Helpers()
{
    // Built on the first call and kept for the whole run, so iterators and references into the map
    // stay valid between calls.
    static const ClassHelperMap helpers = HelpersOfSlices(std::make_integer_sequence<int, VOREK_ROUND_TRIP_SLICES>{});
    return helpers;
}

// One component the loaded entity must hold. The index is its place in its own context's component
// list, so it means nothing without the context name that keys the surrounding map.
struct Expected {
    int index;
    // Not owned: it points at the type description listed by the context, and is still read after
    // the contexts themselves have been replaced.
    const ComponentType* type;
    std::unique_ptr<IComponent> value;
};

TEST(SaveRoundTrip, EverySavableClassOfEveryContextComesBackFieldByField)
{
    SaveWorld world;
    ASSERT_TRUE(ComponentCodecs::SavableClassesWithoutCodec().empty())
        << "savable classes without a codec: " << ::testing::PrintToString(ComponentCodecs::SavableClassesWithoutCodec());

    // One entity per context holds every savable class of that context.
    std::map<std::string, std::vector<Expected>> expected;
    // A set, because several components can report the same path; it only feeds the property
    // recorded at the end.
    std::set<std::string> unfilled;
    std::size_t classes = 0;
    int seed = 0;
    // An entity is made even in a context without savable classes, and the check after loading
    // counts on one entity in each context.
    for (ContextBase* context : world.contexts->allContexts()) {
        const auto& info = context->contextInfo();
        Platform::Ecs::Entity& entity = context->CreateEntity();
        for (std::size_t index = 0; index < info.componentTypes.size(); ++index) {
            const ComponentType& type = *info.componentTypes[index];
            if (!type.savable) continue;
            const auto helpers = Helpers().find(type.type);
            ASSERT_NE(helpers, Helpers().end()) << info.name << "." << type.className;
            // Each class gets its own seed, so equal field types in two classes normally hold
            // different values and a mix-up between components shows.
            ++seed;
            auto fresh = type.create();
            // Two separate objects are filled from one seed: `attached` goes into the world,
            // `filled` stays outside as the expectation. They are equal but share no pointers, so
            // nothing done to the saved component can change what it is compared with.
            auto filled = type.create();
            auto attached = type.create();
            const auto notFilled = helpers->second.fill(*filled, seed);
            helpers->second.fill(*attached, seed);
            unfilled.insert(notFilled.begin(), notFilled.end());
            // Without this check a field that the codec drops could pass unnoticed, because it
            // would come back with the same starting value it was saved with.
            EXPECT_EQ(helpers->second.unchangedField(*fresh, *filled, notFilled), "")
                << "the value maker left a field at its starting value";
            // The result of Find is used without a null check; the assertion at the top, that no
            // savable class lacks a codec, is what permits this.
            ComponentCodecs::Find(type.type)->attach(entity, static_cast<int>(index), *attached);
            expected[info.name].push_back({static_cast<int>(index), &type, std::move(filled)});
            ++classes;
        }
    }
    // Guards against an empty catalogue, with which the loops would compare nothing and the test
    // would still pass.
    ASSERT_GT(classes, 0u);

    world.Save("RoundTrip");
    // This destroys the contexts filled above, so their entities must not be touched from here on;
    // the comparison uses `expected` and the new contexts.
    Contexts& loaded = world.LoadFresh("RoundTrip");
    EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());

    for (ContextBase* context : loaded.allContexts()) {
        const auto& info = context->contextInfo();
        SCOPED_TRACE(info.name);
        // Must hold before element 0 of the snapshot is read, and it also catches an entity that
        // was lost or loaded twice.
        ASSERT_EQ(context->count(), 1);
        Platform::Ecs::Entity* entity = (*context->EntitiesSnapshot())[0];
        // For a context without savable classes operator[] adds an empty list, and the loop does
        // nothing.
        for (const Expected& component : expected[info.name]) {
            ASSERT_TRUE(entity->HasComponent(component.index)) << component.type->className;
            const auto& helpers = Helpers().at(component.type->type);
            // The helper returns the path of the first difference, or an empty string when the
            // components match, so a failure names the field.
            EXPECT_EQ(helpers.difference(*component.value, *entity->GetComponent(component.index)), "");
        }
    }
    // Fields held through classes that are only declared so far stay empty (and come back empty).
    RecordProperty("UnfillableFields", ::testing::PrintToString(unfilled));
}

TEST(SaveRoundTrip, TheFileIsCborOfRecordsNamingClassesAndFields)
{
    SaveWorld world;
    GameEntity& entity = world.AddTagged("tagged");
    // All three numbers are exact in binary, so the decoded values can be compared with == below.
    entity.AddPosition({1.5f, -2.0f, 0.25f});
    entity.AddView(nullptr); // not savable
    // A second context with a single marked entity gives the file a second record, which is what
    // makes the order of contexts visible.
    world.contexts->calculations->CreateEntity().isSavableEntity(true);
    world.Save();

    // Read by an independent CBOR decoder.
    const auto document = nlohmann::json::from_cbor(ReadBytes(world.mainFile()), true, true,
                                                    nlohmann::json::cbor_tag_handler_t::ignore);
    ASSERT_TRUE(document.is_array());
    ASSERT_EQ(document.size(), 2u);
    // Context by context: Game before Calculations.
    EXPECT_EQ(document[0]["contextName"], "Game");
    EXPECT_EQ(document[1]["contextName"], "Calculations");
    // Each record names its components first, then its context.
    const auto bytes = ReadBytes(world.mainFile());
    // nlohmann's json keeps object keys sorted, so the order in the file can't be seen in
    // `document`. The raw bytes are read header by header instead, down to the first key of the
    // first record.
    Services::SaveLoadService::Cbor::Reader reader(bytes);
    EXPECT_TRUE(reader.TryTag(Services::SaveLoadService::Cbor::kSelfDescribeTag));
    EXPECT_EQ(reader.ReadArrayHeader(), 2u);
    EXPECT_EQ(reader.ReadMapHeader(), 2u);
    EXPECT_EQ(reader.ReadText(), "components");

    std::vector<std::string> classes;
    for (const auto& component : document[0]["components"]) {
        ASSERT_TRUE(component.is_array());
        ASSERT_EQ(component.size(), 2u);
        classes.push_back(component[0]);
    }
    // Ascending component index; the view is left out.
    std::vector<std::string> byIndex;
    // These constants must be listed in ascending index order, since the loop keeps the order
    // given and the result is compared with the file's order. The fixed positions 0 (position) and
    // 2 (tag) below rest on the same order.
    for (int index : {GameComponentsLookup::Position, GameComponentsLookup::SavableEntity, GameComponentsLookup::Tag})
        byIndex.emplace_back(GameComponentsLookup::componentTypes[static_cast<std::size_t>(index)]->className);
    EXPECT_EQ(classes, byIndex);
    const auto& position = document[0]["components"][0][1];
    EXPECT_EQ(position["Value"]["x"], 1.5);
    EXPECT_EQ(position["Value"]["z"], 0.25);
    EXPECT_EQ(document[0]["components"][2][1]["Value"], "tagged");
}

struct IdentifierEntries {
    // Tells a component missing from the file apart from one written with no entries; `entries` is
    // 0 in both cases.
    bool found = false;
    std::uint64_t entries = 0;
    std::string key;
    std::string dataClass;
    std::string note;
};

// What the file holds for the Identifier component: its entries, the first one's
// name, and the class and Note of the state it holds.
IdentifierEntries ReadIdentifierEntries(const std::vector<std::uint8_t>& bytes)
{
    namespace Cbor = Services::SaveLoadService::Cbor;
    IdentifierEntries result;
    Cbor::Reader reader(bytes);
    // The tag is optional here: the result is ignored, and its presence is checked by the test
    // above.
    reader.TryTag(Cbor::kSelfDescribeTag);
    const std::uint64_t records = reader.ReadArrayHeader();
    for (std::uint64_t r = 0; r < records; ++r) {
        const std::uint64_t pairs = reader.ReadMapHeader();
        for (std::uint64_t p = 0; p < pairs; ++p) {
            if (reader.ReadText() != "components") {
                // The value has to be consumed even when it is unwanted, or the next ReadText
                // would start on it instead of on the next key.
                reader.Skip();
                continue;
            }
            const std::uint64_t components = reader.ReadArrayHeader();
            for (std::uint64_t c = 0; c < components; ++c) {
                // A component is a two-element array of class name and field map. Reading the
                // header only steps into it, and the two reads that follow take its elements.
                reader.ReadArrayHeader();
                if (reader.ReadText() != "Identifier") {
                    reader.Skip();
                    continue;
                }
                result.found = true;
                result.entries = reader.ReadMapHeader();
                for (std::uint64_t e = 0; e < result.entries; ++e) {
                    // Each entry overwrites the strings of the one before, so they are clear only
                    // when `entries` is 1, as the caller checks first.
                    result.key = reader.ReadText();
                    // The held object is again a pair of class name and field map, which is how
                    // its concrete class can be restored behind an interface pointer.
                    reader.ReadArrayHeader();
                    result.dataClass = reader.ReadText();
                    const std::uint64_t fields = reader.ReadMapHeader();
                    for (std::uint64_t f = 0; f < fields; ++f) {
                        if (reader.ReadText() == "Note")
                            result.note = reader.ReadText();
                        else
                            reader.Skip();
                    }
                }
            }
        }
    }
    return result;
}

TEST(SaveRoundTrip, IdentifierWritesOnlyItsDataContainersState)
{
    struct Case {
        const char* name;
        bool withContainer;
    };
    for (const Case& test : {Case{"with a container", true}, Case{"without one", false}}) {
        SCOPED_TRACE(test.name);
        SaveWorld world;
        std::shared_ptr<Services::SaveLoadService::ISerializationDataContainer> container;
        // Stays null in the second case, which must still write the component, but with an empty
        // map.
        if (test.withContainer) container = MakeTestData(41, "counters");
        ServicesEntity& holder = world.contexts->services->SetIdentifier(nullptr, container);
        holder.isSavableEntity(true);
        world.Save();

        // The counters map has number keys, which a JSON-minded decoder refuses: walked here.
        const IdentifierEntries written = ReadIdentifierEntries(ReadBytes(world.mainFile()));
        ASSERT_TRUE(written.found);
        if (test.withContainer) {
            EXPECT_EQ(written.entries, 1u);
            EXPECT_EQ(written.key, "serializationData");
            EXPECT_EQ(written.dataClass, "TestSerializationData");
            EXPECT_EQ(written.note, "counters");
        } else {
            EXPECT_EQ(written.entries, 0u);
        }

        Contexts& loaded = world.LoadFresh();
        ASSERT_TRUE(loaded.services->hasIdentifier());
        const Identifier& restored = loaded.services->identifier();
        // The service pointer was null when saved and is expected to be null after loading in both
        // cases; only the container can carry state.
        EXPECT_EQ(restored.Value, nullptr);
        if (!test.withContainer) {
            EXPECT_EQ(restored.DataContainerValue, nullptr);
            continue;
        }
        const auto* data = dynamic_cast<const TestSerializationData*>(restored.DataContainerValue.get());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Note, "counters");
        EXPECT_EQ(data->Counters->at(Services::Idenifier::Identity::Unsavable), 41u);
        // MakeTestData derives the second counter from the first: 41 * 3 + 1 = 124.
        EXPECT_EQ(data->Counters->at(Services::Idenifier::Identity::Common), 124u);
        EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());
    }
}

TEST(SaveRoundTrip, AnObjectOfAnUnregisteredClassIsSavedAsNullWithAnError)
{
    SaveWorld world;
    // SetIdentifier returns the entity, which is marked savable here because the save is expected
    // to contain it.
    world.contexts->services->SetIdentifier(nullptr, std::make_shared<UnregisteredSerializationData>())
        .isSavableEntity(true);
    world.Save();
    // The message gives the state name, the component and field path, and the outcome. 'MainState'
    // is the default argument of Save.
    EXPECT_TRUE(world.HasErrorContaining(
        "Saving 'MainState': Identifier.serializationData: an object of an unregistered class is saved as null."));

    Contexts& loaded = world.LoadFresh();
    ASSERT_TRUE(loaded.services->hasIdentifier());
    // The loss is limited to the one field: the entity and its Identifier component still come
    // back.
    EXPECT_EQ(loaded.services->identifier().DataContainerValue, nullptr);
}

} // namespace
} // namespace Vorek::Testing
