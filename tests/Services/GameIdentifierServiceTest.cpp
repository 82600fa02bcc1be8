/*
 * Checks the counters behind the game's identifiers and how they are saved and restored. Each kind
 * counts on its own from 1, and Next raises the counter before returning it, so the first number
 * handed out is 2. GetData wraps the live map in a new record without copying, while SetData
 * copies the map it is given and so cuts the tie to the record. The last tests treat the record by
 * itself, up to a round trip through the save codec.
 */
#include "Services/Idenifier/GameIdentifierService.h"

#include "Services/Idenifier/GameIdentifierSerializationData.h"
#include "Services/SaveLoadService/FieldCodec.h"
#include "Services/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using Vorek::Platform::Engine::LogLevel;
using Vorek::Services::Idenifier::GameIdentifierSerializationData;
using Vorek::Services::Idenifier::IdentifierCounters;
using Vorek::Services::Idenifier::Identity;
using Vorek::Services::SaveLoadService::ComponentSerializationData;
using Vorek::Testing::TestEngine;

namespace {

// The kinds that the start value test walks through.
const std::vector<Identity> allKinds{Identity::Unsavable, Identity::EachFrame, Identity::Common,
                                     Identity::ReactionPoolId, Identity::SavableId};

// The saved state of some other service.
class OtherServiceData final : public ComponentSerializationData {};

// Builds a saved state from pairs of a kind and its last used number. If a kind is given twice,
// the later number stays.
std::shared_ptr<GameIdentifierSerializationData> Record(std::initializer_list<IdentifierCounters::value_type> counters)
{
    auto record = std::make_shared<GameIdentifierSerializationData>();
    for (const auto& [identity, last] : counters) record->Identifiers->insert_or_assign(identity, last);
    return record;
}

class Identifiers : public ::testing::Test {
protected:
    // Declared before the service, so it is there first and goes last. Its log is where the tests
    // look for error messages.
    TestEngine engine;
    GameIdentifierService service;
};

} // namespace

TEST_F(Identifiers, EveryKindStartsAtOneAndHandsOutTwoFirst)
{
    for (const Identity kind : allKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A new service for each kind, as the check for an empty map would fail once another kind
        // had been counted.
        GameIdentifierService fresh;
        // A kind without an entry reads as 1. The entry is made by the first Next, which stores 2.
        EXPECT_EQ(fresh.Last(kind), 1u);
        // Reading stores nothing.
        EXPECT_TRUE(std::dynamic_pointer_cast<GameIdentifierSerializationData>(fresh.GetData())->Identifiers->empty());
        EXPECT_EQ(fresh.Next(kind), 2u);
        EXPECT_EQ(fresh.Next(kind), 3u);
        EXPECT_EQ(fresh.Last(kind), 3u);
    }
}

TEST_F(Identifiers, KindsCountIndependently)
{
    // Hands out 2, 3 and 4, so the last one is 4 and the next further down is 5.
    for (int i = 0; i < 3; ++i) service.Next(Identity::Unsavable);

    EXPECT_EQ(service.Next(Identity::Common), 2u);
    EXPECT_EQ(service.Last(Identity::Unsavable), 4u);
    EXPECT_EQ(service.Last(Identity::EachFrame), 1u);
    EXPECT_EQ(service.Next(Identity::Unsavable), 5u);
}

TEST_F(Identifiers, SetDataReplacesEveryCounter)
{
    service.Next(Identity::EachFrame);
    service.Next(Identity::EachFrame);
    service.Next(Identity::Common);

    // The record names a single kind. The two others counted above must fall back to their start
    // and not keep their old values.
    service.SetData(Record({{Identity::Unsavable, 40}}));

    // The stored number is the last one used, so counting goes on at 40 + 1.
    EXPECT_EQ(service.Next(Identity::Unsavable), 41u);
    // The kinds the record does not hold start again.
    EXPECT_EQ(service.Next(Identity::EachFrame), 2u);
    EXPECT_EQ(service.Last(Identity::Common), 1u);
    EXPECT_TRUE(engine.log().records().empty());
}

TEST_F(Identifiers, SetDataCopiesTheCounters)
{
    auto record = Record({{Identity::Common, 10}, {Identity::SavableId, 3}});
    service.SetData(record);

    // The copy is tested in both directions: a change to the record must not reach the service,
    // and a number taken from the service must not reach the record.
    record->Identifiers->insert_or_assign(Identity::Common, 99);
    service.Next(Identity::SavableId);

    EXPECT_EQ(service.Last(Identity::Common), 10u);
    EXPECT_EQ(record->Identifiers->at(Identity::SavableId), 3u);
}

TEST_F(Identifiers, GetDataSharesTheLiveCounters)
{
    service.Next(Identity::Unsavable);
    // GetData returns a general type, so the cast is needed to get at the counters. It gives null
    // for a record of another class.
    const auto data = std::dynamic_pointer_cast<GameIdentifierSerializationData>(service.GetData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Identifiers->at(Identity::Unsavable), 2u);

    // Counted after the record was taken: the record reads it too.
    service.Next(Identity::Unsavable);
    service.Next(Identity::Common);
    EXPECT_EQ(data->Identifiers->at(Identity::Unsavable), 3u);
    EXPECT_EQ(data->Identifiers->at(Identity::Common), 2u);

    // A new record each time, over the one map.
    const auto again = std::dynamic_pointer_cast<GameIdentifierSerializationData>(service.GetData());
    EXPECT_NE(again, data);
    // Compares the shared pointers, not their contents: both records hold the same map object.
    EXPECT_EQ(again->Identifiers, data->Identifiers);
}

TEST_F(Identifiers, SetDataWithItsOwnRecordKeepsTheCounters)
{
    service.Next(Identity::Unsavable);
    service.Next(Identity::Common);

    // The record handed in shares the service's own live map. Emptying that map before copying
    // from the record would lose the counters.
    service.SetData(service.GetData());

    EXPECT_EQ(service.Last(Identity::Unsavable), 2u);
    EXPECT_EQ(service.Last(Identity::Common), 2u);
}

TEST_F(Identifiers, AStateOfAnotherClassIsLoggedAndIgnored)
{
    service.Next(Identity::Unsavable);

    // Neither a foreign class nor a null pointer may throw or touch the counters. Each adds one
    // error entry, with the class name or the word null in it.
    service.SetData(std::make_shared<OtherServiceData>());
    service.SetData(nullptr);

    ASSERT_EQ(engine.log().records().size(), 2u);
    EXPECT_EQ(engine.log().records()[0].level, LogLevel::Error);
    EXPECT_EQ(engine.log().records()[0].text, "Wrong ComponentSerializationData type: OtherServiceData");
    EXPECT_EQ(engine.log().records()[1].text, "Wrong ComponentSerializationData type: null");
    // Still 2 from the single Next above, and counting simply goes on with 3.
    EXPECT_EQ(service.Last(Identity::Unsavable), 2u);
    EXPECT_EQ(service.Next(Identity::Unsavable), 3u);
}

TEST(GameIdentifierSerializationData, IsItsOwnDataContainer)
{
    TestEngine engine;
    auto record = Record({{Identity::Unsavable, 5}});
    // The record hands out itself, not a copy, so the two pointers are equal.
    EXPECT_EQ(record->GetData(), record);

    // Taking over another record's map: the very object.
    auto other = Record({{Identity::Common, 8}});
    // Unlike the service, which copies, the record shares the map from here on.
    record->SetData(other);
    EXPECT_EQ(record->Identifiers, other->Identifiers);

    // Anything else is ignored, silently.
    const auto kept = record->Identifiers;
    record->SetData(std::make_shared<OtherServiceData>());
    record->SetData(nullptr);
    EXPECT_EQ(record->Identifiers, kept);
    EXPECT_TRUE(engine.log().records().empty());
}

TEST(GameIdentifierSerializationData, VisitsItsOneField)
{
    const auto record = Record({{Identity::EachFrame, 12}});
    std::vector<std::string> names;
    record->VisitFields([&](std::string_view name, const std::shared_ptr<IdentifierCounters>& value) {
        names.emplace_back(name);
        // The visitor gets the field's own pointer, so the same map is seen and no copy of it.
        EXPECT_EQ(value, record->Identifiers);
    });
    // One name in the list also means that the visitor was called once.
    EXPECT_EQ(names, std::vector<std::string>{"Identifiers"});
    EXPECT_EQ(GameIdentifierSerializationData::className, "GameIdentifierSerializationData");
}

TEST(GameIdentifierSerializationData, TravelsThroughTheSaveFileByItsClassName)
{
    namespace Save = Vorek::Services::SaveLoadService;
    // The class must be known by its name, because the pointer encoded below has the type of an
    // interface and does not tell a reader which class to build.
    const Save::SerializableClasses::Class* known = Save::SerializableClasses::Find("GameIdentifierSerializationData");
    ASSERT_NE(known, nullptr);

    // Held as the Identifier component holds it: through its data container face.
    std::shared_ptr<Save::ISerializationDataContainer> written =
        Record({{Identity::Common, 7}, {Identity::Unsavable, 40}});
    std::vector<std::uint8_t> bytes;
    // Shared by the writing and the reading context, so the one check for an empty report further
    // down covers both.
    Save::CodecReport report;
    Save::Cbor::Writer writer(bytes);
    Save::EncodeContext encoding{report, {}};
    Save::Codec::Encode(writer, written, encoding);

    std::shared_ptr<Save::ISerializationDataContainer> read;
    Save::Cbor::Reader reader(bytes);
    Save::DecodeContext decoding{report, {}};
    Save::Codec::Decode(reader, read, decoding);

    EXPECT_TRUE(report.empty());
    const auto record = std::dynamic_pointer_cast<GameIdentifierSerializationData>(read);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->Identifiers, nullptr);
    // Put into a vector to compare the entries by position. This also fixes their order, Common
    // before Unsavable.
    std::vector<IdentifierCounters::value_type> counters(record->Identifiers->begin(), record->Identifiers->end());
    EXPECT_EQ(counters, (std::vector<IdentifierCounters::value_type>{{Identity::Common, 7}, {Identity::Unsavable, 40}}));

    // The restored record hands its counters to a new service.
    TestEngine engine;
    GameIdentifierService service;
    service.SetData(record->GetData());
    // Counting resumes after the saved numbers: 40 gives 41 and 7 gives 8.
    EXPECT_EQ(service.Next(Identity::Unsavable), 41u);
    EXPECT_EQ(service.Next(Identity::Common), 8u);
}
