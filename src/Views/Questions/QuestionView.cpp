/*
 * Runs a question on screen from localized text to the entities that carry the answer into the
 * game logic. The update event of the bound game entity fills the texts and restarts the timed
 * swap between the two text parts. Button clicks and a cloud drop meet in one answer path, which
 * hides the interactive layer, zooms the root and then sends the response. The response goes to
 * the tracked entity, so listeners must be registered before an answer can count. Tweens of the
 * view carry the view as their id and the drop animation carries its own, so each group is killed
 * separately.
 */
#include "Views/Questions/QuestionView.h"

#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"
#include "LogicConfig/LogicConfigEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Logic/ReactionsLogicExtentions.h"
#include "Metrics/Events/GameplayMetricEvents.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Settings.h"
#include "Views/UIInputHandler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vorek::Views::Questions {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

// Squared 3D distance.
float SquaredDistance(Vector3 a, Vector3 b)
{
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    return x * x + y * y + z * z;
}

// Tween use is guarded by this check. With no current manager the main text simply stays up and an
// answer is sent at once, without the zoom.
bool HasTweens() { return TweenManager::HasCurrent(); }

// A null part, or one without a scene object, is skipped, so callers pass optional parts
// unchecked.
void Show(Platform::Engine::ScenePart* part, bool shown)
{
    if (part != nullptr && part->hasSceneObject()) part->sceneObject().SetActive(shown);
}

} // namespace

// ---- CloudTarget -----------------------------------------------------------------

void CloudTarget::Init(std::function<void()> onTargetSelectAction, Platform::UI::RectTransform* transform)
{
    OnTargetSelectAction = std::move(onTargetSelectAction);
    targetTransform = transform;
    Scale(1.0f);
}

void CloudTarget::Scale(float value)
{
    if (targetTransform != nullptr) targetTransform->transform().localScale({value, value, value});
}

void CloudTarget::UpdateDistance(Vector3 cloudPosition)
{
    // Without a transform the distance keeps the largest float set by Refresh, so such a target
    // never becomes live.
    if (targetTransform == nullptr) return;
    distanceToCloud_ = SquaredDistance(targetTransform->transform().position(), cloudPosition);
    // Both sides are squared distances: 0.6 here is a reach of about 0.77 units. Exactly 0.6 is
    // not live.
    executable_ = distanceToCloud_ < activeDistance;
    if (!executable_) {
        Scale(1.0f);
        return;
    }
    // Maps the threshold to 0 and the target's centre to 1. A squared distance of 0.3 gives (0.3 -
    // 0.6) / -0.6 = 0.5, hence a scale of 1.25.
    const float t = std::clamp((distanceToCloud_ - activeDistance) / (0.0f - activeDistance), 0.0f, 1.0f);
    Scale(1.0f + 0.5f * t);
}

// Runs at setup and after each drop. Without it, a grab and drop with no move between them would
// answer from the distances of the previous drag.
void CloudTarget::Refresh()
{
    Scale(1.0f);
    distanceToCloud_ = std::numeric_limits<float>::max();
    executable_ = false;
}

// ---- QuestionCloudControl ----------------------------------------------------------

void QuestionCloudControl::Init(::Contexts& contextsIn, std::vector<CloudTarget> targetsIn)
{
    contexts = &contextsIn;
    targets = std::move(targetsIn);
    if (cloud != nullptr && defaultPosition != nullptr)
        cloud->transform().position(defaultPosition->transform().position());
    if (cloud != nullptr) {
        // The actions hold a raw pointer to this control, so it must stay at its address while the
        // cloud can raise drag events. Assigning them again on a later Init replaces the earlier
        // ones.
        cloud->OnBeginDragAction = [this](const Platform::UI::PointerEventData&) { Grab(); };
        cloud->OnDragAction = [this](const Platform::UI::PointerEventData& data) { Move(data.position); };
        cloud->OnEndDragAction = [this](const Platform::UI::PointerEventData&) { Drop(); };
    }
    for (CloudTarget& target : targets) target.Refresh();
}

void QuestionCloudControl::Grab()
{
    // A drop animation left running would go on writing the position that Move sets.
    if (HasTweens()) TweenManager::Current().Kill(DropAnimationId(), false);
}

void QuestionCloudControl::Move(Vector2 screenPosition)
{
    if (cloud == nullptr) return;
    // With no main camera the screen point itself serves as the world point.
    Vector3 world{screenPosition.x, screenPosition.y, 0.0f};
    if (contexts != nullptr && contexts->services->hasEngineMainCamera() && contexts->services->engineMainCamera().Value)
        world = contexts->services->engineMainCamera().Value->Camera().ScreenToWorldPoint(world);
    cloud->transform().position(world);
    Vector3 local = cloud->transform().localPosition();
    local.z = 0.0f;
    cloud->transform().localPosition(local);
    // Read back after local z was flattened, because the targets measure in 3D and the depth from
    // the camera conversion would otherwise count as distance.
    const Vector3 at = cloud->transform().position();
    for (CloudTarget& target : targets) target.UpdateDistance(at);
}

// Starts the flight home, then chooses by the distances the last Move measured; the animation does
// not measure them again.
void QuestionCloudControl::Drop()
{
    if (cloud != nullptr && defaultPosition != nullptr && HasTweens()) {
        Platform::Engine::Transform* moved = &cloud->transform();
        const Vector3 dropped = moved->position();
        const Vector3 home = defaultPosition->transform().position();
        // The swing grows with the length of the drop: released 0.1 to the left of home, the cloud
        // gets a punch of 6 along x. It is added to the local position.
        const Vector3 punch{(home.x - dropped.x) * 60.0f, (home.y - dropped.y) * 60.0f, (home.z - dropped.z) * 60.0f};
        TweenManager& tweens = TweenManager::Current();
        // Home in 0.1 s, then a punch of one swing along `punch` from the resting place
        // back to it (vibrato 1, elasticity 1) over 0.1 s.
        auto& back = tweens.To([moved] { return moved->position(); }, [moved](Vector3 value) { moved->position(value); },
                               home, 0.1f);
        back.SetLink(*cloud);
        // Shared, because the callback between the two tweens fills it once the cloud is home and
        // the swing reads it afterwards. A plain copy in each lambda would leave the swing with a
        // zero resting place.
        auto rest = std::make_shared<Vector3>();
        auto& swing = tweens.To([] { return 0.0f; },
                                [moved, punch, rest](float t) {
                                    // Half a sine wave: 0 at t = 0, 1 at t = 0.5 and about 0 again
                                    // at t = 1, so the cloud ends where it rested.
                                    const float s = std::sin(t * 3.14159265f);
                                    moved->localPosition({rest->x + punch.x * s, rest->y + punch.y * s,
                                                          rest->z + punch.z * s});
                                },
                                1.0f, 0.1f);
        // Linear, so that the sine alone shapes the swing.
        swing.SetEase(Platform::Tween::Ease::Linear).SetLink(*cloud);
        tweens.CreateSequence()
            .Append(back)
            .AppendCallback([moved, rest] { *rest = moved->localPosition(); })
            .Append(swing)
            .SetId(DropAnimationId());
    }
    CloudTarget* nearest = nullptr;
    for (CloudTarget& target : targets)
        if (nearest == nullptr || target.DistanceToCloud() <= nearest->DistanceToCloud()) nearest = &target;
    // Testing the nearest target is enough: if it is beyond the threshold, the others are too.
    if (nearest != nullptr && nearest->executable() && nearest->OnTargetSelectAction) {
        // The copy keeps the callable alive while it runs, even if the answer leads to the target
        // list being replaced.
        const std::function<void()> answer = nearest->OnTargetSelectAction;
        answer();
    }
    for (CloudTarget& target : targets) target.Refresh();
}

// ---- QuestionView -------------------------------------------------------------------

void QuestionView::Inject(::Contexts& contextsIn)
{
    // Has to happen before InitPoolObj, which sets up the cloud only when contexts are present.
    // Without a localization service the texts fall back to their raw keys.
    contexts = &contextsIn;
    if (contextsIn.services->hasLocalization()) localization = contextsIn.services->localization().Value;
}

void QuestionView::KillTweens()
{
    // Raising the run number makes a completion callback of an older pattern return without
    // effect. The kill by view id covers the zoom as well as the pattern timer.
    ++patternRun_;
    question25Tweener = nullptr;
    if (HasTweens()) TweenManager::Current().Kill(this);
}

void QuestionView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(this, this);
    KillTweens();
    ResetLayout();
    if (yesButton != nullptr) {
        // A pooled view can pass through here repeatedly; without clearing, each pass would add
        // another click handler.
        yesButton->RemoveAllOnClick();
        yesButton->AddOnClick([this] { Yes(); });
    }
    if (noButton != nullptr) {
        noButton->RemoveAllOnClick();
        noButton->AddOnClick([this] { No(); });
    }
    // An earlier answer hid this layer, and Answer ignores input while it is hidden, so a reused
    // view would stay deaf without this.
    Show(interactiveLayer, true);
    CloudTarget yesTarget;
    // The target is the button's own rectangle, so the button itself grows as the cloud comes
    // near.
    yesTarget.Init([this] { Yes(); }, yesButton != nullptr ? yesButton->sceneObject().GetPart<Platform::UI::RectTransform>()
                                                           : nullptr);
    CloudTarget noTarget;
    noTarget.Init([this] { No(); },
                  noButton != nullptr ? noButton->sceneObject().GetPart<Platform::UI::RectTransform>() : nullptr);
    // The order settles a tie in distance: "no" comes later and wins.
    if (contexts != nullptr) cloudControl.Init(*contexts, {yesTarget, noTarget});
}

void QuestionView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    KillTweens();
    // KillTweens matches the view's id only and does not reach the drop animation.
    if (HasTweens()) TweenManager::Current().Kill(cloudControl.DropAnimationId());
    onZoomComplete = nullptr;
}

void QuestionView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Thrown before anything is stored, so a wrong entity leaves the tracking unchanged.
    if (game == nullptr) throw std::invalid_argument("QuestionView: the view listens to a game entity only.");
    listened_.Set(*game);
    game->AddUpdateViewEventListener(this);
}

void QuestionView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Reset before removal, so a second call finds no entity and does nothing. The tracked entity
    // is used, not the argument.
    listened_.Reset();
    if (entity != nullptr && entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
}

void QuestionView::UpdateListeners()
{
    if (::GameEntity* const entity = listened_.Get()) OnUpdateViewEvent(*entity);
}

void QuestionView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    ResetLayout();
}

void QuestionView::OnUpdateViewEvent(::GameEntity& entity)
{
    // Texts are refreshed first; the pattern then starts over with newly drawn times on each
    // update event.
    SetTexts(entity);
    StartQuestion25Pattern();
}

void QuestionView::SetTexts(::GameEntity& entity)
{
    // An entity without a question leaves the present texts as they are.
    if (!entity.hasQuestion()) return;
    const ::QuestionComponent& data = entity.question();
    const ::Vorek::Language language = ::Vorek::Settings::Language();
    const auto localized = [&](const std::string& key) { return localization ? localization->Get(key, language) : key; };
    if (question != nullptr) question->text(localized(data.questionKey));
    if (question25 != nullptr && entity.hasQuestion25()) question25->text(localized(entity.question25().key));
    if (no != nullptr) no->text(localized(data.noKey));
    if (yes != nullptr) yes->text(localized(data.yesKey));
}

void QuestionView::ShowMain(bool main)
{
    Show(question, main);
    Show(question25, !main);
}

void QuestionView::StartQuestion25Pattern()
{
    ++patternRun_;
    question25Tweener = nullptr;
    if (HasTweens()) TweenManager::Current().Kill(this);
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr || !entity->hasQuestion25()) {
        ShowMain(true);
        return;
    }
    auto& random = Platform::Engine::Engine::Current().random();
    // Drawn once per pattern, so both main phases last equally long. With delay 5 and visible 2
    // the timers run 5, 2 and 5 seconds, and the main text then stays.
    const float delay = static_cast<float>(random.Range(4, 8));
    const float visible = static_cast<float>(random.Range(1, 3));
    RunPatternStep(0, delay, visible);
}

// Each step shows its text and starts a timer whose completion calls the next step: 0 main, 1
// alternate, 2 main. Step 3 returns at once, which ends the pattern.
void QuestionView::RunPatternStep(int step, float delay, float visible)
{
    if (step > 2) return;
    ShowMain(step != 1);
    if (!HasTweens()) return;
    TweenManager& tweens = TweenManager::Current();
    // The step's timer ends the previous step's.
    tweens.Kill(this);
    question25Tweener = nullptr;
    // Captured by value, so the callback can compare the run it belongs to with the current one.
    const int run = patternRun_;
    const float time = step == 1 ? visible : delay;
    // Used purely as a timer: the setter is empty and the value from 0 to 1 goes nowhere.
    question25Tweener = &tweens.To([] { return 0.0f; }, [](float) {}, 1.0f, time)
                             .SetId(this)
                             .OnComplete([this, run, step, delay, visible] {
                                 if (run != patternRun_) return;
                                 question25Tweener = nullptr;
                                 RunPatternStep(step + 1, delay, visible);
                             });
}

void QuestionView::ResetLayout()
{
    if (root == nullptr) return;
    if (const auto* own = sceneObject().GetPart<Platform::UI::RectTransform>()) root->sizeDelta(own->sizeDelta());
    if (Platform::Engine::Transform* parent = root->transform().parent()) root->transform().position(parent->position());
}

// Computes only and moves nothing. The root must be set, and the root's and target's sides must
// not be zero, since they are divided by.
QuestionView::ZoomState QuestionView::ZoomInto(const Platform::UI::RectTransform& target) const
{
    const Vector2 size = root->sizeDelta();
    const Vector3 at = root->transform().position();
    const Vector2 targetSize = target.sizeDelta();
    const Vector3 targetAt = target.transform().position();
    // Takes the smaller of the width and height ratios, so the enlarged target covers the root's
    // old area. Root 1600x900 with target 800x900 gives k = 0.5 and an end size of 3200x1800. A
    // target centred 400 left of the root moves the root 800 right, which brings the target to the
    // old centre.
    const float k = size.x / size.y > targetSize.x / targetSize.y ? targetSize.x / size.x : targetSize.y / size.y;
    return {{size.x / k, size.y / k}, {at.x - (targetAt.x - at.x) / k, at.y - (targetAt.y - at.y) / k, at.z}};
}

void QuestionView::Yes() { Answer(::QuestionResponseType::Yes, left); }

void QuestionView::No() { Answer(::QuestionResponseType::No, right); }

void QuestionView::Answer(::QuestionResponseType response, Platform::UI::RectTransform* target)
{
    // A question is answered once: the first answer hides the interactive layer.
    if (interactiveLayer != nullptr && !interactiveLayer->sceneObject().activeSelf()) return;
    onZoomComplete = [this, response] { SendResponse(response); };
    Show(interactiveLayer, false);
    // The zoom's start and end are both computed from the root's layout, so it is restored first.
    ResetLayout();
    if (root == nullptr || target == nullptr || !HasTweens()) {
        // UninitPoolObj clears the member; the copy lets the callback finish even if sending the
        // response releases the view.
        const std::function<void()> complete = onZoomComplete;
        if (complete) complete();
        return;
    }
    const Vector2 startSize = root->sizeDelta();
    const Vector3 startAt = root->transform().position();
    const ZoomState end = ZoomInto(*target);
    Platform::UI::RectTransform* zoomed = root;
    const Platform::Engine::AnimationCurve* curve = &zoomToPortalCurve;
    // The tween reads its value through the getter and writes it through the setter, so both
    // lambdas share this one number.
    auto progress = std::make_shared<float>(0.0f);
    TweenManager::Current()
        .To([progress] { return *progress; },
            [progress, zoomed, curve, startSize, startAt, end](float value) {
                *progress = value;
                // A curve that overshoots is held at the end state: 1.2 counts as 1. At a = 0.25 a
                // width going from 1600 to 3200 stands at 2000.
                const float a = std::clamp(curve->Evaluate(value), 0.0f, 1.0f);
                zoomed->sizeDelta({startSize.x + (end.size.x - startSize.x) * a,
                                   startSize.y + (end.size.y - startSize.y) * a});
                zoomed->transform().position({startAt.x + (end.position.x - startAt.x) * a,
                                              startAt.y + (end.position.y - startAt.y) * a, 0.0f});
            },
            1.0f, ZoomTime)
        .SetId(this)
        .SetLink(*this)
        .OnComplete([this] {
            const std::function<void()> complete = onZoomComplete;
            if (complete) complete();
        });
}

void QuestionView::SendResponse(::QuestionResponseType response)
{
    ::GameEntity* const entity = listened_.Get();
    // If the entity is gone by the end of the zoom, the answer is dropped without any command,
    // video or metric.
    if (entity == nullptr || contexts == nullptr) return;
    Contexts& all = *contexts;
    entity->ReplaceQuestionResponse(response);
    // The commands refer to the question by id, so it needs one before they are built. The same id
    // goes to the event trigger and to the destruction.
    const std::uint64_t id = Logic::ReactionsLogicExtentions::EnsureUnsavableId(*entity, *all.services);
    const int hash = Logic::LogicCommandIterator::IdentityHashCode(this);

    LogicConfigEntity& command = Logic::ReactionsLogicExtentions::CreateHorizontalLogicCommand(all, *entity, hash);
    command.AddTriggerGameEventAction(::GameLogicEvent::LogicScriptControledEvent, id);
    command.isQuestionResponseEvent(true);

    // The question's portal video, as the portal transition action makes it.
    auto& random = Platform::Engine::Engine::Current().random();
    // A separate entity: the destruction below names only the question's id, so the video is not
    // part of it.
    GameEntity& video = all.game->CreateEntity();
    video.isVideo(true);
    video.isPortalVideoTransition(true);
    video.AddRoomTransitionColor(Platform::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    video.isInNeedView(true);
    video.isSavableEntity(true);
    video.AddPosition(Vector3{0.0f, 0.0f, 0.0f});
    video.isBindToCameraPosition(true);
    video.AddSortingGroupMember(120);
    video.AddOrderInLayer(0, 0);
    const bool reverse = random.Range(0, 2) == 1;
    video.AddPortalViewRngParams(reverse, random.Range(1.0f, 1.5f));
    video.isQuestionPortalVideo(true);

    Logic::ReactionsLogicExtentions::DestroyEntitiesWithIdCommand(all, *entity, hash,
                                                                   std::span<const std::uint64_t>(&id, 1));
    // Copied while the question component is at hand; without one the metric carries an empty key.
    const std::string key = entity->hasQuestion() ? entity->question().questionKey : std::string();
    Extentions::CalculationsExtensions::SendMetricEvent(
        *all.calculations, std::make_shared<Metrics::Events::QuestionResponseEvent>(key, response));
}

ComponentListeners::IViewController* QuestionView::GetViewController() const
{
    // View() is not const while the interface asks for a const getter, hence the cast.
    return const_cast<QuestionView*>(this)->View();
}

int QuestionView::Depth() const { return targetImage != nullptr ? targetImage->depth : 0; }

} // namespace Vorek::Views::Questions
