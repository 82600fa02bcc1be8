// The save reaches exactly the classes the member tables mark savable: each one has
// a codec and a place in the compile-time list, and no other class does. The tables
// are read here as plain JSON, apart from the generator that wrote the code.

#include "Components/SavableComponentTypes.h"
#include "Platform/Core/Json.h"
#include "support/SourcePaths.h"
#include "Contexts/Contexts.h"
#include "Services/SaveLoadService/ComponentCodecs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace Vorek::Testing {
namespace {

using Services::SaveLoadService::ComponentCodecs;
using Services::SaveLoadService::ComponentTypeList;
using Services::SaveLoadService::SavableComponentTypes;

// Class name to "savable" over every member table.
std::map<std::string, bool> SavableMarksOfTheTables()
{
    // Filled by assignment, so a class that several members name ends with the mark of the last
    // one read. A member without a "savable" key counts as not savable.
    std::map<std::string, bool> marks;
    for (const char* context : {"Calculations", "Game", "Input", "LogicConfig", "RoomsConfig", "Services", "UI"}) {
        const std::filesystem::path path = std::filesystem::path(VorekTest::TablesDir()) / (std::string(context) + ".json");
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        // The stream check above records a failure and goes on, so a table that cannot be opened
        // also throws here, and the test ends instead of comparing against half the tables.
        const auto table = nlohmann::json::parse(in);
        for (const auto& member : table.at("members"))
            marks[member.at("class").get<std::string>()] = member.value("savable", false);
    }
    return marks;
}

// The argument serves to deduce T; its value is not used. Names land in a set, so a class listed
// twice collapses into one entry.
template <class... T>
std::set<std::string> NamesOf(ComponentTypeList<T...>)
{
    return {std::string(T::className)...};
}

TEST(SavableClasses, TheListHoldsExactlyTheClassesTheTablesMarkSavable)
{
    const auto marks = SavableMarksOfTheTables();
    // Without this stop, empty tables and an empty list would agree and the test would pass.
    ASSERT_FALSE(marks.empty());
    std::set<std::string> marked;
    for (const auto& [name, savable] : marks)
        if (savable) marked.insert(name);

    const std::set<std::string> listed = NamesOf(SavableComponentTypes{});
    // A list of A, B, B gives a set of 2 names against a size of 3.
    EXPECT_EQ(listed.size(), SavableComponentTypes::size) << "a class appears twice in the list";
    std::vector<std::string> missing, extra;
    // set_difference needs both ranges sorted the same way, which std::set gives. It runs once in
    // each direction, so a failure names the classes at fault.
    std::set_difference(marked.begin(), marked.end(), listed.begin(), listed.end(), std::back_inserter(missing));
    std::set_difference(listed.begin(), listed.end(), marked.begin(), marked.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << "marked savable, not in the list: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << "in the list, not marked savable: " << ::testing::PrintToString(extra);
}

TEST(SavableClasses, EveryClassOfEveryContextHasACodecExactlyWhenMarkedSavable)
{
    const auto marks = SavableMarksOfTheTables();
    Contexts contexts;
    std::set<std::string> seen;
    for (const Platform::Ecs::ContextBase* context : contexts.allContexts()) {
        for (const Platform::Ecs::ComponentType* type : context->contextInfo().componentTypes) {
            const std::string name(type->className);
            SCOPED_TRACE(context->contextInfo().name + "." + name);
            const auto mark = marks.find(name);
            // This must stop the test, as the lines below read through the iterator.
            ASSERT_NE(mark, marks.end()) << "a class no table lists";
            EXPECT_EQ(type->savable, mark->second);
            const auto* codec = ComponentCodecs::Find(type->type);
            // Checked both ways: a savable class without a codec fails, and so does a codec for a
            // class not marked savable.
            EXPECT_EQ(codec != nullptr, mark->second);
            if (codec != nullptr) {
                EXPECT_EQ(codec->className, name);
            }
            seen.insert(name);
        }
    }
    // Names in seen were all found in marks above, so equal sizes mean equal sets.
    EXPECT_EQ(seen.size(), marks.size()) << "a class of the tables is in no context";
    EXPECT_TRUE(ComponentCodecs::SavableClassesWithoutCodec().empty())
        << ::testing::PrintToString(ComponentCodecs::SavableClassesWithoutCodec());
}

} // namespace
} // namespace Vorek::Testing
