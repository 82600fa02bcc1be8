// The restart-wait widget and the scores cutscene, loaded through the pool into the
// video views' world and stepped frame by frame.

#include "Views/Video/VideoRig.h"

#include "Calculations/CalculationsContext.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Particles/ParticleSystem.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/UI/Canvas.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Services/UITextHud/UITextHudFakes.h"
#include "Views/Widgets/StoryWidgets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace VideoTesting;
using Vorek::Platform::Engine::Objects;
using Vorek::Platform::Engine::Vector3;
using Vorek::Views::Widgets::CutsceneScoreAnimation;
using Vorek::Views::Widgets::ScoreParticlesAnimation;
using Vorek::Views::Widgets::ScoresCutsceneView;
using Vorek::Views::Widgets::WaitRestartWidgetView;

// Creates a child placed relative to its parent. Returning the reference lets the builders below
// add a part in the same expression.
SceneObject& Child(SceneObject& parent, const std::string& name, Vector3 at = {})
{
    SceneObject& child = Objects().CreateChild(parent.transform(), name);
    child.transform().localPosition(at);
    return child;
}

// Registered as a template in the fixture. The view holds plain pointers to parts of its own tree,
// so they live and go together.
void BuildWaitWidget(SceneObject& root)
{
    auto& view = root.AddPart<WaitRestartWidgetView>();
    view.canvas = &root.AddPart<Vorek::Platform::UI::Canvas>();
    view.restartText = &Child(root, "Text").AddPart<Vorek::Platform::Render::TextMesh>();
}

// Builds one side of the cutscene: a particle system with another nested below it, two transforms
// whose scale shows the score, a label and four particle systems for the score effect.
CutsceneScoreAnimation& BuildScore(SceneObject& parent, const std::string& name)
{
    SceneObject& object = Child(parent, name);
    auto& score = object.AddPart<CutsceneScoreAnimation>();
    score.rootParticleSystem = &Child(object, "Root").AddPart<Vorek::Platform::Particles::ParticleSystem>();
    Child(score.rootParticleSystem->sceneObject(), "Sub").AddPart<Vorek::Platform::Particles::ParticleSystem>();
    for (int i = 0; i < 2; ++i) score.particlesSize.push_back(&Child(object, "Size" + std::to_string(i)).transform());
    // The cases below find the losing side still at this scale at the end.
    score.from = 1.0f;
    score.scoreText = &Child(object, "Label").AddPart<Vorek::Platform::Render::TextMesh>();
    auto& zarapki = Child(object, "Zarapki").AddPart<ScoreParticlesAnimation>();
    for (int i = 0; i < 4; ++i)
        zarapki.systems.push_back(
            &Child(zarapki.sceneObject(), "P" + std::to_string(i)).AddPart<Vorek::Platform::Particles::ParticleSystem>());
    score.zarapkiAnimation = &zarapki;
    return score;
}

void BuildCutscene(SceneObject& root)
{
    auto& view = root.AddPart<ScoresCutsceneView>();
    view.canvas = &root.AddPart<Vorek::Platform::UI::Canvas>();
    // Both scores hang under this object, so moving allScoresRect carries them together. The four
    // start and end markers hang under the root instead and stay put while the group moves.
    SceneObject& all = Child(root, "All");
    view.allScoresRect = &all.transform();
    view.allScoresRectCenter = &Child(all, "Center", {0, 0, 0}).transform();
    view.upStart = &Child(root, "UpStart", {0, 10, 0}).transform();
    view.upEnd = &Child(root, "UpEnd", {0, 4, 0}).transform();
    view.downStart = &Child(root, "DownStart", {0, -10, 0}).transform();
    view.downEnd = &Child(root, "DownEnd", {0, -4, 0}).transform();
    view.scoreAnimationUp = &BuildScore(all, "Up");
    view.scoreAnimationDown = &BuildScore(all, "Down");
    // These two half seconds are part of the cutscene's length, 0.5 + 2 + 0.5 + 2 + 3 = 8 s.
    // Changing either one shifts the frame in which the completion is expected.
    view.AppearMoveTime = 0.5f;
    view.BattleMoveTime = 0.5f;
}

class StoryWidgets : public ::testing::Test {
protected:
    StoryWidgets()
    {
        rig.templates.Register("WaitRestartWidgetView", &BuildWaitWidget);
        rig.templates.Register("ScoresCutsceneView", &BuildCutscene);
        auto texts = std::make_shared<Vorek::Testing::TableLocalization>();
        texts->Text("restart_default_text", "Рестарт", "Restart from")
            .Text("love_param", "Любовь", "Love")
            .Text("shark_param", "Акула", "Shark");
        rig.world.contexts.services->ReplaceLocalization(texts);
        // The language is a setting outside the fixture, so it is set for each test; the expected
        // labels are the English texts of the table.
        Vorek::Settings::SetLanguage(Vorek::Language::English);
    }
    // The entity gets its OrderInLayer a frame before its view, so that the frame that
    // loads the view raises no OrderInLayer event.
    GameEntity& Load(const std::string& name)
    {
        GameEntity& entity = rig.world.contexts.game->CreateEntity();
        entity.AddOrderInLayer(0, 0);
        rig.Frame(0.0f);
        entity.AddPoolObjectSample(rig.templates.Find(name), nullptr);
        // A frame of zero length loads the view without using up any time, so the frames a test
        // steps afterwards count from the load.
        rig.Frame(0.0f);
        return entity;
    }
    // Counts by id and gives 0 while the entity has none. The cutscene test keeps the id itself,
    // because its entity is destroyed along with the completion.
    std::size_t Completions(GameEntity& entity) const
    {
        return entity.hasUnsavableId() ? rig.RaisedFor(entity.unsavableId().Value, GameLogicEvent::VideoComplete).size()
                                       : 0;
    }
    Vorek::Platform::Core::DateTime Now() { return rig.world.engine().clock().Now(); }

    VideoRig rig;
};

TEST_F(StoryWidgets, TheWaitWidgetDrawsAt5000OnLoadAnd50000OnEveryOrderInLayer)
{
    // Far enough ahead that the wait does not end during the test.
    rig.world.contexts.calculations->SetWaitForRestart(false, Now().AddSeconds(600));
    GameEntity& entity = Load("WaitRestartWidgetView");
    auto* view = VideoRig::ViewOf<WaitRestartWidgetView>(entity);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->canvas->sortingOrder, 5000);
    // The first 0 equals the order set by Load, so replacing a value with an equal one must still
    // take the canvas from 5000 to 50000. The other values show that the number itself has no
    // effect.
    for (const int order : {0, 7, 50000, -3}) {
        entity.ReplaceOrderInLayer(order, 0);
        rig.Frame();
        EXPECT_EQ(view->canvas->sortingOrder, 50000) << order;
    }
}

TEST_F(StoryWidgets, TheWaitWidgetCompletesOnceForEachWaitThatEnds)
{
    auto& clock = rig.world.clock();
    const auto at = Now().AddSeconds(60);
    rig.world.contexts.calculations->SetWaitForRestart(false, at);
    GameEntity& entity = Load("WaitRestartWidgetView");
    auto* view = VideoRig::ViewOf<WaitRestartWidgetView>(entity);
    rig.Frames(3);
    EXPECT_EQ(view->restartText->text, "Restart from: " + at.ToInvariantString());
    EXPECT_EQ(Completions(entity), 0u);
    // Set to exactly the end of the wait: reaching the time is enough, it need not be passed.
    clock.Set(at);
    // More frames than one completion needs, so that a widget completing in every frame would be
    // noticed.
    rig.Frames(5);
    EXPECT_EQ(Completions(entity), 1u);
    // A later wait that ends in turn completes once more.
    rig.world.contexts.calculations->ReplaceWaitForRestart(false, at.AddSeconds(30));
    // The widget sees the new wait still running in these frames, before the clock jumps one
    // second past its end.
    rig.Frames(2);
    clock.Set(at.AddSeconds(31));
    rig.Frames(5);
    EXPECT_EQ(Completions(entity), 2u);
}

TEST_F(StoryWidgets, AllowedRestartCompletesInTheFirstFrameWithoutTouchingTheText)
{
    // The flag alone allows the restart, although the time given is still 600 s away.
    rig.world.contexts.calculations->SetWaitForRestart(true, Now().AddSeconds(600));
    GameEntity& entity = Load("WaitRestartWidgetView");
    auto* view = VideoRig::ViewOf<WaitRestartWidgetView>(entity);
    // Written after the load, so any later write by the widget would replace it.
    view->restartText->text = "as laid out";
    rig.Frames(3);
    EXPECT_EQ(Completions(entity), 1u);
    EXPECT_EQ(view->restartText->text, "as laid out");
}

TEST_F(StoryWidgets, ScoreLabelsCountDownInWholeNumbersWithHalvesToEven)
{
    struct Case {
        float value;
        int shown;
    };
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where rounding away from zero
    // would give 1 and 3.
    const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {12.4f, 12}, {-0.5f, 0}};
    for (const Case& c : cases) EXPECT_EQ(CutsceneScoreAnimation::RoundHalfEven(c.value), c.shown) << c.value;
    // Unlike the countdown, the starting label keeps its fraction, and a whole number is shown
    // without a decimal point.
    EXPECT_EQ(CutsceneScoreAnimation::NumberText(12.4f), "12.4");
    EXPECT_EQ(CutsceneScoreAnimation::NumberText(7.0f), "7");
}

TEST_F(StoryWidgets, TheCutsceneGrowsTheWinnersParticlesAndCompletesAtItsTime)
{
    struct Case {
        float love, shark;
        float loveScale, sharkScale;
        const char* target;
    };
    // The higher score grows to 5 and the lower stays at 1; a tie brings both to 3. The group ends
    // at DownStart when love wins or ties, and at UpStart when shark wins.
    const Case cases[] = {
        {12.4f, 7.0f, 5.0f, 1.0f, "DownStart"},
        {3.0f, 9.0f, 1.0f, 5.0f, "UpStart"},
        {4.0f, 4.0f, 3.0f, 3.0f, "DownStart"},
    };
    for (const Case& c : cases) {
        // Must exist before the cutscene loads, since its scores are already in the label checked
        // right after Load.
        GameEntity& vorek = rig.world.contexts.game->CreateEntity();
        vorek.isVorekState(true);
        vorek.AddLove(c.love);
        vorek.AddShark(c.shark);
        GameEntity& entity = Load("ScoresCutsceneView");
        auto* view = VideoRig::ViewOf<ScoresCutsceneView>(entity);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->scoreAnimationUp->scoreText->text, "Love: " + CutsceneScoreAnimation::NumberText(c.love));
        // A = 0.5, Z = 2, M = 0.5, B = 2, X = 3: the completion comes 8 s after loading.
        // What the view shows is read while its entity lives (the completion's second
        // command destroys it in the pass after the first).
        std::vector<std::string> labels;
        int completedAt = -1;
        std::uint64_t id = 0;
        float loveScale = 0.0f;
        float sharkScale = 0.0f;
        Vector3 groupAt{};
        bool labelShown = true;
        // Stops at the first completion. The limit of 180 frames is 9 s, one second more than the
        // cutscene needs.
        for (int frame = 1; frame <= 180 && completedAt < 0; ++frame) {
            rig.Frame(0.05f);
            if (entity.isEnabled()) {
                const std::string& label = view->scoreAnimationUp->scoreText->text;
                // Keeps a label only when it changes, so the last entry is the final text however
                // long it stood.
                if (labels.empty() || labels.back() != label) labels.push_back(label);
                if (entity.hasUnsavableId()) id = entity.unsavableId().Value;
                // Love is the upper score and shark the lower. Reading entry 0 on one side and
                // entry 1 on the other covers both transforms of the list.
                loveScale = view->scoreAnimationUp->particlesSize[0]->localScale().x;
                sharkScale = view->scoreAnimationDown->particlesSize[1]->localScale().x;
                groupAt = view->allScoresRect->position();
                labelShown = view->scoreAnimationUp->scoreText->sceneObject().activeSelf();
            }
            if (id != 0 && !rig.RaisedFor(id, GameLogicEvent::VideoComplete).empty()) completedAt = frame;
        }
        EXPECT_EQ(completedAt, 161) << "8 s of 0.05 s frames, then the executor's pass of the next frame";
        EXPECT_EQ(loveScale, c.loveScale) << c.love;
        EXPECT_EQ(sharkScale, c.sharkScale) << c.love;
        const Vector3 target = (std::string(c.target) == "DownStart" ? view->downStart : view->upStart)->position();
        EXPECT_EQ(groupAt, target) << c.love;
        EXPECT_EQ(labels.back(), "Love: 0");
        EXPECT_FALSE(labelShown) << "hidden when counted down";
        EXPECT_FALSE(entity.isEnabled()) << "the second command destroys the cutscene";
        // Removed so that the next case finds only its own scores.
        vorek.Destroy();
        rig.Frame();
    }
}

TEST_F(StoryWidgets, WithoutVorekTheCutsceneStaysIdle)
{
    GameEntity& entity = Load("ScoresCutsceneView");
    // This is 10 s, longer than the 8 s after which a cutscene with scores completes.
    rig.Frames(200, 0.05f);
    EXPECT_EQ(Completions(entity), 0u);
    EXPECT_TRUE(entity.isEnabled());
}

TEST(ScoreParticles, SystemsStartOneByOneTheLastAtTheDelay)
{
    // Declared first and so destroyed last, after the parts whose tweens it runs.
    Vorek::Platform::Tween::TweenManager tweens;
    SceneObject root{"Zarapki"};
    auto& animation = root.AddPart<ScoreParticlesAnimation>();
    std::vector<std::unique_ptr<SceneObject>> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(std::make_unique<SceneObject>("P" + std::to_string(i)));
        animation.systems.push_back(&objects.back()->AddPart<Vorek::Platform::Particles::ParticleSystem>());
        // Already playing, so the 0 expected after the first step shows that StartSystems stops
        // them before starting them in turn.
        animation.systems.back()->Play();
    }
    animation.StartSystems(1.0f);
    std::vector<int> started;
    for (int step = 1; step <= 8; ++step) {
        // An eighth is exact in binary, so the steps hit the start times without rounding. With
        // four systems over 1 s, one starts every 0.25 s, at steps 2, 4, 6 and 8.
        tweens.Update(0.125f);
        int playing = 0;
        for (auto* system : animation.systems) playing += system->isPlaying() ? 1 : 0;
        started.push_back(playing);
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}));
    EXPECT_TRUE(objects[3]->activeSelf());
}

} // namespace
