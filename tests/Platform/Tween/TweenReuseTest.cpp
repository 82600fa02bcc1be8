#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using Vorek::Platform::Engine::Color;
using Vorek::Platform::Engine::SceneObject;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Tween::Ease;
using Vorek::Platform::Tween::Sequence;
using Vorek::Platform::Tween::Tween;
using Vorek::Platform::Tween::TweenManager;

namespace {

// What the tweens of every kind play on.
struct Targets {
    float number = 0.0f;
    Vector3 point{};
    Color colour{};
    SceneObject shaken{"Shaken"};
};

// One tween of a kind, one second long.
struct Kind {
    const char* name;
    std::function<Tween&(TweenManager&, Targets&)> make;
};

Tween& FloatTo(TweenManager& manager, float& value, float end, float duration)
{
    return manager.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        {"float", [](TweenManager& m, Targets& t) -> Tween& { return FloatTo(m, t.number, 1.0f, 1.0f); }},
        {"vector",
         [](TweenManager& m, Targets& t) -> Tween& {
             return m.To([&t] { return t.point; }, [&t](Vector3 v) { t.point = v; }, Vector3{1.0f, 2.0f, 3.0f}, 1.0f);
         }},
        {"colour",
         [](TweenManager& m, Targets& t) -> Tween& {
             return m.To([&t] { return t.colour; }, [&t](Color v) { t.colour = v; }, Color{1.0f, 1.0f, 1.0f, 1.0f},
                         1.0f);
         }},
        {"shake",
         [](TweenManager& m, Targets& t) -> Tween& {
             return m.ShakePosition(t.shaken.transform(), 1.0f, Vector3{1.0f, 1.0f, 0.0f});
         }},
        {"rotation shake",
         [](TweenManager& m, Targets& t) -> Tween& { return m.ShakeRotation(t.shaken.transform(), 1.0f, 10.0f); }},
        {"punch",
         [](TweenManager& m, Targets& t) -> Tween& {
             return m.PunchPosition(t.shaken.transform(), Vector3{0.0f, 1.0f, 0.0f}, 1.0f);
         }},
        {"sequence",
         [](TweenManager& m, Targets& t) -> Tween& {
             return m.CreateSequence().Append(FloatTo(m, t.number, 1.0f, 1.0f));
         }},
    };
    return kinds;
}

// How the tween before ends, and what of its callbacks runs then.
enum class Ending { PlayedOut, Killed, KilledCompleting, KilledById, LinkGone };
struct EndingCase {
    const char* name;
    Ending ending;
    std::vector<std::string> callbacks;
};
const std::vector<EndingCase> kEndings{
    {"played out", Ending::PlayedOut, {"old complete", "old kill"}},
    {"killed", Ending::Killed, {"old kill"}},
    {"killed completing", Ending::KilledCompleting, {"old complete", "old kill"}},
    {"killed by id", Ending::KilledById, {"old kill"}},
    {"link gone", Ending::LinkGone, {"old kill"}},
};

class TweenReuse : public ::testing::Test {
protected:
    std::function<void()> Note(std::string what)
    {
        return [this, what = std::move(what)] { log.push_back(what); };
    }

    TweenManager manager;
    std::vector<std::string> log;
};

} // namespace

// A tween that has ended is dropped at the start of the next Update; the next tween of
// its kind is made in its storage, with nothing of it: no identifiers, delay, ease,
// curve, link, callbacks, timeline or time played.
TEST_F(TweenReuse, TheNextTweenOfAKindIsMadeInTheStorageOfOneDroppedAndStartsAfresh)
{
    for (const Kind& kind : Kinds()) {
        for (const EndingCase& end : kEndings) {
            SCOPED_TRACE(std::string(kind.name) + ", " + end.name);
            log.clear();
            Targets targets;
            int oldKey = 0;
            int group = 0;
            auto linked = std::make_unique<SceneObject>("Linked");

            Tween& old = kind.make(manager, targets);
            if (auto* sequence = dynamic_cast<Sequence*>(&old))
                sequence->AppendInterval(2.0f).AppendCallback(Note("old timeline"));
            old.SetId(&oldKey)
                .SetSecondId(&group)
                .SetDelay(0.1f)
                .SetEase(Ease::InBack)
                .SetLink(linked->transform())
                .OnComplete(Note("old complete"))
                .OnKill(Note("old kill"));
            manager.Update(0.2f);
            switch (end.ending) {
            case Ending::PlayedOut:
                manager.Update(10.0f);
                break;
            case Ending::Killed:
                old.Kill();
                break;
            case Ending::KilledCompleting:
                old.Kill(true);
                break;
            case Ending::KilledById:
                EXPECT_EQ(manager.Kill(&oldKey), 1);
                break;
            case Ending::LinkGone:
                linked.reset();
                manager.Update(0.1f);
                break;
            }
            std::vector<std::string> expected = end.callbacks;
            if (end.ending == Ending::PlayedOut || end.ending == Ending::KilledCompleting)
                if (dynamic_cast<Sequence*>(&old) != nullptr) expected.insert(expected.begin(), "old timeline");
            EXPECT_EQ(log, expected);
            ASSERT_FALSE(old.IsActive()) << "the reference holds until the next Update";
            const void* const oldStorage = &old;
            manager.Update(0.0f);

            Tween& next = kind.make(manager, targets);
            EXPECT_EQ(static_cast<const void*>(&next), oldStorage);
            EXPECT_EQ(next.id(), nullptr);
            EXPECT_EQ(next.secondId(), nullptr);
            EXPECT_EQ(next.delay(), 0.0f);
            EXPECT_EQ(next.ease(), Ease::OutQuad);
            EXPECT_FALSE(next.hasEaseCurve());
            EXPECT_FALSE(next.IsNested());
            EXPECT_EQ(next.duration(), 1.0f) << "no timeline of the sequence before";
            EXPECT_FALSE(manager.IsTweening(&oldKey));
            EXPECT_FALSE(manager.IsTweening(&group));
            EXPECT_EQ(manager.Kill(&oldKey), 0);
            EXPECT_EQ(manager.Kill(&group), 0);

            int nextKey = 0;
            next.SetId(&nextKey).OnComplete(Note("next complete")).OnKill(Note("next kill"));
            linked.reset(); // the link before is not the new tween's
            manager.Update(0.05f);
            EXPECT_TRUE(next.IsPlaying()) << "no delay of the tween before";
            EXPECT_TRUE(manager.IsTweening(&nextKey));
            manager.Update(1.0f);
            EXPECT_TRUE(next.IsComplete());
            expected.insert(expected.end(), {"next complete", "next kill"});
            EXPECT_EQ(log, expected);
            manager.Update(0.0f);
            EXPECT_EQ(manager.activeCount(), 0);
        }
    }
}

// Kill and IsTweening find a tween made in reused storage by its own identifiers, and a
// kill by the identifiers of the tween before reaches nothing, among tweens of one kind.
TEST_F(TweenReuse, IdentifiersOfReusedTweensAreTheirOwn)
{
    float value = 0.0f;
    int first = 0;
    int second = 0;
    int shared = 0;
    for (int i = 0; i < 3; ++i) FloatTo(manager, value, 1.0f, 0.1f).SetId(&first).SetSecondId(&shared);
    manager.Update(1.0f);
    manager.Update(0.0f); // all three dropped

    Tween& a = FloatTo(manager, value, 1.0f, 1.0f).SetId(&second).OnKill(Note("a kill"));
    FloatTo(manager, value, 1.0f, 1.0f).SetSecondId(&shared).OnKill(Note("b kill"));
    Tween& c = FloatTo(manager, value, 1.0f, 1.0f).OnKill(Note("c kill"));
    EXPECT_FALSE(manager.IsTweening(&first));
    EXPECT_EQ(manager.Kill(&first), 0);
    EXPECT_EQ(manager.Kill(&shared), 1);
    EXPECT_EQ(log, std::vector<std::string>{"b kill"});
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(manager.Kill(&second), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b kill", "a kill"}));
    EXPECT_EQ(manager.activeCount(), 1);
}

// A tween made by a callback of one that ends gets storage of its own (the one ending
// is still referred to until the next Update), plays from the next Update on, and a
// tween made after the drop takes the dropped one's storage. The order tweens run in
// stays the order they were made in.
TEST_F(TweenReuse, ATweenMadeWhileOneEndsKeepsItsOwnStorageAndItsTurn)
{
    float a = 0.0f;
    float b = 0.0f;
    Color c{};
    float d = 0.0f;
    Tween* made = nullptr;
    Tween* madeAfterDrop = nullptr;
    Tween& first = FloatTo(manager, a, 1.0f, 0.5f).OnComplete([&] {
        log.push_back("a complete");
        made = &FloatTo(manager, b, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("b complete");
            madeAfterDrop = &FloatTo(manager, d, 1.0f, 0.5f).OnComplete(Note("d complete"));
        });
    });
    // Another kind, whose storage the floats made later cannot take.
    manager.To([&c] { return c; }, [&c](Color v) { c = v; }, Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.75f)
        .OnComplete(Note("c complete"));
    const void* const firstStorage = &first;

    manager.Update(0.5f);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(static_cast<const void*>(made), firstStorage);
    EXPECT_TRUE(first.IsComplete());
    EXPECT_EQ(b, 0.0f);

    manager.Update(0.25f); // drops the first; b halfway, c done after b
    EXPECT_FLOAT_EQ(b, 0.5f);
    manager.Update(0.25f);
    ASSERT_NE(madeAfterDrop, nullptr);
    EXPECT_EQ(static_cast<const void*>(madeAfterDrop), firstStorage);
    EXPECT_EQ(d, 0.0f);
    manager.Update(0.5f);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "c complete", "b complete", "d complete"}));
}

// The captures of a dropped tween's callbacks go as it is dropped; one that reaches the
// manager then (a view killing its tweens as it goes, a new tween made) finds every
// running tween in place.
TEST_F(TweenReuse, CapturesThatReachTheManagerAsTheyGoFindItWhole)
{
    struct OnGone {
        std::function<void()> action;
        ~OnGone()
        {
            if (action) action();
        }
    };
    int key = 0;
    float value = 0.0f;
    float later = 0.0f;
    auto gone = std::make_shared<OnGone>();
    gone->action = [&] {
        log.push_back("killed " + std::to_string(manager.Kill(&key)));
        FloatTo(manager, later, 1.0f, 1.0f).OnComplete(Note("later complete"));
    };
    // The setter stays with the tween until it is dropped.
    manager.To([] { return 0.0f; }, [gone](float) {}, 1.0f, 0.1f);
    gone.reset();
    FloatTo(manager, value, 1.0f, 1.0f).SetId(&key).OnKill(Note("keyed kill"));
    FloatTo(manager, value, 1.0f, 2.0f).OnKill(Note("last kill"));

    manager.Update(0.5f);
    EXPECT_TRUE(log.empty());
    manager.Update(0.5f); // the first is dropped, and its setter with it
    EXPECT_EQ(log, (std::vector<std::string>{"keyed kill", "killed 1"}));
    EXPECT_EQ(manager.activeCount(), 2);
    manager.Update(1.0f);
    EXPECT_EQ(later, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"keyed kill", "killed 1", "last kill", "later complete"}));
}

// A sequence made in the storage of a dropped one, its timeline's buffer with it, holds
// only what is placed in it, and its tweens and callbacks run in their order.
TEST_F(TweenReuse, ASequenceInReusedStorageHoldsOnlyItsOwnTimeline)
{
    float x = 0.0f;
    float y = 0.0f;
    Sequence& old = manager.CreateSequence();
    old.AppendCallback(Note("old start"))
        .Append(FloatTo(manager, x, 1.0f, 0.5f))
        .AppendCallback(Note("old middle"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("old end"));
    manager.Update(0.25f);
    old.Kill();
    const float xWhenKilled = x;
    manager.Update(0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"old start"});
    const void* const oldStorage = &old;

    Sequence& next = manager.CreateSequence();
    EXPECT_EQ(static_cast<const void*>(&next), oldStorage);
    next.Append(FloatTo(manager, y, 2.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback(Note("next end"));
    EXPECT_EQ(next.duration(), 0.5f);
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(x, xWhenKilled) << "the old sequence's tween is not played again";
    manager.Update(0.25f);
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"old start", "next end"}));
}
