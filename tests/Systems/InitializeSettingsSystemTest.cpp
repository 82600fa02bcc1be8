/*
 * Checks what the game's start does to the settings: which language ends up in the preferences and
 * which entity holds the settings menu. Settings is used through static calls that work on the
 * engine's preferences, so each test builds its TestEngine before touching Settings or the system.
 * After the system has run, the tests read the preferences, the log and the game context.
 * Throughout, a language or an entity that is already there wins over the defaults.
 */
#include "Systems/InitializeSettingsSystem.h"

#include "Services/Settings.h"
#include "Services/TestEngine.h"

#include "Contexts/Contexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorek::Language;
using Vorek::Settings;
using Vorek::Platform::Engine::LogLevel;
using Vorek::Platform::Engine::SystemLanguage;
using Vorek::Systems::InitializeSettingsSystem;
using Vorek::Testing::TestEngine;

namespace {

const std::string languageKey{Settings::LanguageKey};

// Compares the whole text and ignores the level. A message logged twice gives 2, where a mere
// presence check would still pass.
int CountRecords(TestEngine& engine, const std::string& text)
{
    int count = 0;
    for (const auto& record : engine.log().records())
        if (record.text == text) ++count;
    return count;
}

struct FirstStartCase {
    SystemLanguage systemLanguage;
    Language expected;
};

// Holds no engine of its own, because the system language is a constructor argument and the test
// body has to pass the parameter in.
class FirstStartLanguage : public ::testing::TestWithParam<FirstStartCase> {};

// Picks the name by the enum's number, so the array has to follow the numbering of SystemLanguage,
// and a new language used in the suite needs an entry here. GoogleTest requires the names to be
// unique and free of spaces.
std::string DeviceName(const ::testing::TestParamInfo<FirstStartCase>& info)
{
    static const char* const names[] = {"Unknown", "English", "Russian", "Belarusian", "German", "Ukrainian"};
    return names[static_cast<int>(info.param.systemLanguage)];
}

} // namespace

TEST(Settings, LanguageKeyAndDefault)
{
    TestEngine engine;
    EXPECT_EQ(Settings::LanguageKey, "SettingsLanguage");
    // Nothing stored yet: Russian, and reading stores nothing.
    EXPECT_EQ(Settings::Language(), Language::Russian);
    // A default written by a mere read would look like a stored choice, and the system keeps
    // whatever it finds stored.
    EXPECT_FALSE(engine.preferences().HasKey(languageKey));
}

TEST(Settings, SetLanguageStoresTheValueOfTheLanguage)
{
    TestEngine engine;
    // Unknown is in the list because it is stored as 0 and must come back as Unknown, not as the
    // Russian that stands for a missing key.
    for (const Language language : {Language::English, Language::Russian, Language::Unknown}) {
        Settings::SetLanguage(language);
        // The fallback of -1 belongs to no language, so a missing key cannot pass for a stored 0.
        EXPECT_EQ(engine.preferences().GetInt(languageKey, -1), static_cast<int>(language));
        EXPECT_EQ(Settings::Language(), language);
    }
    // These numbers are what gets stored, so renumbering the enumerators would give saved values
    // another meaning.
    EXPECT_EQ(static_cast<int>(Language::Unknown), 0);
    EXPECT_EQ(static_cast<int>(Language::Russian), 1);
    EXPECT_EQ(static_cast<int>(Language::English), 2);
}

TEST_P(FirstStartLanguage, IsChosenFromTheSystemLanguage)
{
    TestEngine engine(GetParam().systemLanguage);
    Contexts contexts;
    InitializeSettingsSystem(contexts).Initialize();

    ASSERT_TRUE(engine.preferences().HasKey(languageKey));
    EXPECT_EQ(engine.preferences().GetInt(languageKey, -1), static_cast<int>(GetParam().expected));
    EXPECT_EQ(Settings::Language(), GetParam().expected);
}

// Belarusian and Russian devices start in Russian, the other four in English. An unknown device
// language therefore stores English, although Settings answers Russian while nothing is stored.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartLanguage,
                         ::testing::Values(FirstStartCase{SystemLanguage::Belarusian, Language::Russian},
                                           FirstStartCase{SystemLanguage::Russian, Language::Russian},
                                           FirstStartCase{SystemLanguage::German, Language::English},
                                           FirstStartCase{SystemLanguage::English, Language::English},
                                           FirstStartCase{SystemLanguage::Ukrainian, Language::English},
                                           FirstStartCase{SystemLanguage::Unknown, Language::English}),
                         DeviceName);

TEST(InitializeSettingsSystem, AStoredLanguageIsNeverChanged)
{
    struct Case {
        SystemLanguage systemLanguage;
        int stored;
    };
    // The first two stored values contradict the device: a Russian one would get 1 but holds 2, a
    // German one would get 2 but holds 1. The third holds 0, which is Unknown, and shows that the
    // presence of the key decides, not its value.
    for (const Case& c : {Case{SystemLanguage::Russian, 2}, Case{SystemLanguage::German, 1},
                          Case{SystemLanguage::Belarusian, 0}}) {
        TestEngine engine(c.systemLanguage);
        engine.preferences().SetInt(languageKey, c.stored);
        Contexts contexts;
        InitializeSettingsSystem(contexts).Initialize();
        EXPECT_EQ(engine.preferences().GetInt(languageKey, -1), c.stored);
    }
}

TEST(InitializeSettingsSystem, FirstStartCreatesTheSettingsEntity)
{
    TestEngine engine;
    Contexts contexts;
    GameContext& game = *contexts.game;

    // The order in which the entity gains its components, as the groups see it.
    std::vector<std::string> added;
    const std::vector<std::pair<std::string, const Vorek::Platform::Ecs::Matcher*>> watched{
        {"SettingsMenu", &GameMatcher::SettingsMenu()},
        {"SortingGroupMember", &GameMatcher::SortingGroupMember()},
        {"OrderInLayer", &GameMatcher::OrderInLayer()},
        {"PoolObjectSamplePath", &GameMatcher::PoolObjectSamplePath()},
        {"SavableEntity", &GameMatcher::SavableEntity()},
        {"IgnoredByInputSystem", &GameMatcher::IgnoredByInputSystem()},
    };
    // Attached before the system runs, or the events would be missed. All six handlers append to
    // one vector, which turns separate groups into a single sequence; each keeps its own copy of
    // the name.
    for (const auto& [name, matcher] : watched)
        game.GetGroup(*matcher).OnEntityAdded.Add(
            [&added, name = name](auto&, auto&, int, auto*) { added.push_back(name); });

    InitializeSettingsSystem(contexts).Initialize();

    EXPECT_EQ(CountRecords(engine, "New settings entity"), 1);
    EXPECT_TRUE(engine.log().Contains("New settings entity", LogLevel::Info));
    ASSERT_EQ(game.count(), 1);
    GameEntity* entity = game.settingsMenuEntity();
    ASSERT_NE(entity, nullptr);

    EXPECT_EQ(entity->settingsMenu().State, SettingsState::None);
    // None is numbered 4, so a zeroed state would not mean None.
    EXPECT_EQ(static_cast<int>(entity->settingsMenu().State), 4);
    EXPECT_FALSE(entity->settingsMenu().HasAboutUs);
    EXPECT_FALSE(entity->settingsMenu().UserSawAboutUs);
    EXPECT_EQ(entity->sortingGroupMember().Order, 179);
    EXPECT_EQ(entity->orderInLayer().Value, 0);
    EXPECT_EQ(entity->orderInLayer().DefaultValue, 0);
    EXPECT_EQ(entity->poolObjectSamplePath().Path, "SettingsView");
    EXPECT_TRUE(entity->isSavableEntity());
    EXPECT_TRUE(entity->isIgnoredByInputSystem());
    // The four data components and the two flags checked above make six, so a further component
    // added by the system would fail here.
    EXPECT_EQ(entity->componentCount(), 6);

    EXPECT_EQ(added, (std::vector<std::string>{"SettingsMenu", "SortingGroupMember", "OrderInLayer",
                                               "PoolObjectSamplePath", "SavableEntity", "IgnoredByInputSystem"}));
}

TEST(InitializeSettingsSystem, ARestoredSettingsEntityIsKeptAndNothingIsLogged)
{
    TestEngine engine(SystemLanguage::German);
    // A first start on a German device would store 2, so finding 1 at the end shows that the
    // stored language was kept.
    engine.preferences().SetInt(languageKey, 1);
    Contexts contexts;
    GameContext& game = *contexts.game;
    // As the load restores it: the player was on the about page and saw it.
    GameEntity& restored = game.CreateEntity();
    restored.AddSettingsMenu(SettingsState::AboutUs, true, true);
    restored.isSavableEntity(true);

    InitializeSettingsSystem(contexts).Initialize();

    EXPECT_TRUE(engine.log().records().empty());
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(game.settingsMenuEntity(), &restored);
    EXPECT_EQ(restored.settingsMenu().State, SettingsState::AboutUs);
    EXPECT_TRUE(restored.settingsMenu().HasAboutUs);
    // The restored entity came without a sample path, and the system does not fill that in.
    EXPECT_FALSE(restored.hasPoolObjectSamplePath());
    EXPECT_EQ(engine.preferences().GetInt(languageKey, -1), 1);
}

TEST(InitializeSettingsSystem, ASecondStartFindsTheEntityOfTheFirst)
{
    TestEngine engine(SystemLanguage::Belarusian);
    Contexts contexts;
    InitializeSettingsSystem(contexts).Initialize();
    // Drops what the first start logged, so a record found below can only come from the second.
    engine.log().Clear();

    InitializeSettingsSystem(contexts).Initialize();

    EXPECT_TRUE(engine.log().records().empty());
    EXPECT_EQ(contexts.game->GetGroup(GameMatcher::SettingsMenu()).count(), 1);
    EXPECT_EQ(contexts.game->count(), 1);
    EXPECT_EQ(Settings::Language(), Language::Russian);
}
