/*
 * Checks how a script asset turns its modifiers into a runtime. GetEntityScriptLogicRuntime gives
 * clones of the asset's modifiers, and SharedScriptLogicRuntime gives one runtime again and again
 * until an object of the asset is replaced. The Marked modifiers carry a label and the address
 * they were cloned from, which tells the phases apart and clones from originals. The fixture keeps
 * an engine on a temporary folder for the length of a test, and its log shows what a missing
 * script reports.
 */
#include "Configs/Logic/EntityLogicScriptConfig.h"

#include "Components/FieldTypes.h"
#include "Platform/Engine/Engine.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fs = std::filesystem;
using namespace Vorek::Configs;

namespace {

// A modifier that remembers which original it was cloned from.
template <class Base>
class Marked : public Base {
public:
    // The original is a bare address, meant for comparison and not for use. A test that compares
    // it holds the original in a shared pointer, so no other object can take over that address
    // meanwhile.
    explicit Marked(std::string mark, const Marked* original = nullptr) : mark(std::move(mark)), original(original) {}
    std::shared_ptr<EntityComponentsModifier> Clone() const override { return std::make_shared<Marked>(mark, this); }

    std::string mark;
    const Marked* original;
};

// Checks the phase class and the label in one go: null, or a modifier marked for another base,
// gives "?" and so fails the comparison without a crash.
template <class Base>
std::string MarkOf(const std::shared_ptr<EntityComponentsModifier>& modifier)
{
    const auto* marked = dynamic_cast<const Marked<Base>*>(modifier.get());
    return marked != nullptr ? marked->mark : "?";
}

class EntityScripts : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so folder_ has to stay ahead of
    // engine_, whose settings take its path.
    EntityScripts()
        : folder_(Vorek::Testing::FreshTempFolder("vorek-entity-scripts")),
          engine_(Vorek::Platform::Engine::EngineSettings{.persistentDataPath = folder_})
    {
    }
    ~EntityScripts() override
    {
        // This overload reports file system errors through the error code and does not throw them,
        // which matters here because an exception leaving a destructor ends the program.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    Vorek::Platform::Engine::Engine engine_;
};

} // namespace

TEST_F(EntityScripts, AnInscriptionScriptHandsOutExactlyItsThreePhasesAsClones)
{
    InscriptionScriptLogic asset;
    asset.name = "TimeInscription";
    asset.Script = std::make_shared<ScriptLogicGraph>("TimeInscriptionScript");
    auto initialize = std::make_shared<Marked<InscriptionInitializeLogicModifier>>("initialize");
    auto step = std::make_shared<Marked<InscriptionLogicModifier>>("step");
    auto end = std::make_shared<Marked<InscriptionEndLogicModifier>>("end");
    asset.InitializeComponent = initialize;
    asset.LogicComponent = step;
    asset.EndLogicModifier = end;
    // An inscription script does not hand out ComponentBasedLogic: with this entry present the
    // runtime still has three modifiers.
    asset.ComponentBasedLogic.push_back(std::make_shared<Marked<InscriptionLogicModifier>>("extra"));

    const auto runtime = asset.GetEntityScriptLogicRuntime();
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->ScriptName, "TimeInscriptionScript");
    ASSERT_EQ(runtime->Modifiers->size(), 3u);
    const auto& modifiers = *runtime->Modifiers;
    EXPECT_EQ(MarkOf<InscriptionInitializeLogicModifier>(modifiers[0]), "initialize");
    EXPECT_EQ(MarkOf<InscriptionLogicModifier>(modifiers[1]), "step");
    EXPECT_EQ(MarkOf<InscriptionEndLogicModifier>(modifiers[2]), "end");
    // Clones, never the asset's own objects.
    EXPECT_NE(modifiers[0].get(), initialize.get());
    // The clone's recorded source is the asset's own step, so it was made from that object and not
    // built anew with the same label.
    EXPECT_EQ(dynamic_cast<const Marked<InscriptionLogicModifier>*>(modifiers[1].get())->original, step.get());
}

TEST_F(EntityScripts, AnEntityScriptWithoutAScriptLogsAndGivesNothing)
{
    EntityLogicScriptConfig asset;
    asset.name = "Lonely";
    // The missing script is no exception: the caller gets null, and the log names the asset at
    // Info level.
    EXPECT_EQ(asset.GetEntityScriptLogicRuntime(), nullptr);
    EXPECT_TRUE(engine_.log().Contains("the asset has no Script: Lonely", Vorek::Platform::Engine::LogLevel::Info));
}

TEST_F(EntityScripts, TheSharedRuntimeIsMadeOnceAndAnewWhenTheAssetsObjectsChange)
{
    InscriptionScriptLogic asset;
    asset.name = "TapInscription";
    asset.Script = std::make_shared<ScriptLogicGraph>("TapScript");
    auto initialize = std::make_shared<Marked<InscriptionInitializeLogicModifier>>("initialize");
    asset.InitializeComponent = initialize;
    asset.LogicComponent = std::make_shared<Marked<InscriptionLogicModifier>>("step");
    asset.EndLogicModifier = std::make_shared<Marked<InscriptionEndLogicModifier>>("end");

    const auto first = asset.SharedScriptLogicRuntime();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ScriptName, "TapScript");
    ASSERT_EQ(first->Modifiers->size(), 3u);
    EXPECT_EQ(dynamic_cast<const Marked<InscriptionInitializeLogicModifier>*>((*first->Modifiers)[0].get())->original,
              initialize.get())
        << "clones, never the asset's own objects";
    // Nothing in the asset has changed since the first call, so the same object has to come back.
    EXPECT_EQ(asset.SharedScriptLogicRuntime(), first);

    struct Change {
        const char* what;
        std::function<void()> apply;
        const char* script;
        const char* endMark;
    };
    // The changes add up on one asset: the second case replaces the script alone, so the end
    // modifier set by the first is still expected.
    const std::vector<Change> changes = {
        {"an end modifier of its own",
         [&] { asset.EndLogicModifier = std::make_shared<Marked<InscriptionEndLogicModifier>>("other end"); },
         "TapScript", "other end"},
        {"another script", [&] { asset.Script = std::make_shared<ScriptLogicGraph>("OtherScript"); }, "OtherScript",
         "other end"},
    };
    // Holding the previous runtime keeps its address in use, so a newly made one cannot compare
    // equal to it by chance.
    auto previous = first;
    for (const Change& change : changes) {
        change.apply();
        const auto made = asset.SharedScriptLogicRuntime();
        ASSERT_NE(made, nullptr) << change.what;
        EXPECT_NE(made, previous) << change.what;
        EXPECT_EQ(made->ScriptName, change.script) << change.what;
        EXPECT_EQ(MarkOf<InscriptionEndLogicModifier>((*made->Modifiers)[2]), change.endMark) << change.what;
        EXPECT_EQ(asset.SharedScriptLogicRuntime(), made) << change.what;
        previous = made;
    }
    EXPECT_EQ(first->ScriptName, "TapScript") << "a holder of the first runtime keeps it as it was";

    // A runtime made earlier does not hide the missing script: the shared call gives null as well,
    // with the same log text as the unshared one.
    asset.Script.reset();
    EXPECT_EQ(asset.SharedScriptLogicRuntime(), nullptr);
    EXPECT_TRUE(engine_.log().Contains("the asset has no Script: TapInscription", Vorek::Platform::Engine::LogLevel::Info));
}
