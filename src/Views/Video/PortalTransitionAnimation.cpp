/*
 * Runs a tunnel of growing rings for a bound entity and ends that entity when the last ring is
 * done. Binding takes the game block and calls StartAnimation, which draws the run's random values
 * and starts the first ring; from then on each ring schedules the next by a delayed call until the
 * run time is over. Tweens move the rings through StepSection and retire them through EndSection
 * into a store of spares. The tweens and delayed calls carry this view as their id, so that one
 * Kill stops the whole run, and they must be killed before the rings they point to are put away
 * for another use.
 */
#include "Views/Video/PortalTransitionAnimation.h"

#include "ComponentListeners/IViewController.h"
#include "Contexts/Contexts.h"
#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/TransformTweens.h"
#include "Views/Video/PortalSection.h"

#include <algorithm>
#include <stdexcept>

using Vorek::Platform::Engine::Engine;
using Vorek::Platform::Engine::Vector3;
using Vorek::Platform::Tween::TweenManager;
namespace TransformTweens = Vorek::Platform::Tween::TransformTweens;

PortalTransitionAnimation::PortalTransitionAnimation()
    : objectData_(std::make_shared<::InputSystem::InputEventObjectData>())
{
}

PortalTransitionAnimation::~PortalTransitionAnimation()
{
    // The pending callbacks capture this. The manager may already be gone at shutdown, hence the
    // check.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

Vorek::ComponentListeners::IViewController* PortalTransitionAnimation::GetViewController() const
{
    return const_cast<PortalTransitionAnimation*>(this)->View();
}

void PortalTransitionAnimation::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    VideoBehaviour::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    bound_.Set(*entity);
    started_.clear();
    // The tunnel never lets go: the gyroscope stays on once a portal has played.
    if (!holdsGyro_) Vorek::Platform::Input::Input::gyro().Enable();
    holdsGyro_ = true;
    if (target != nullptr) target->localPosition({0.0f, 0.0f, 0.0f});
    color = entity->hasRoomTransitionColor() ? entity->roomTransitionColor().color
                                             : Vorek::Platform::Engine::Color::white();
    // Taken before the start, because a tunnel without rings releases the block again inside
    // StartAnimation.
    if (contexts != nullptr) block_.Take(*contexts);
    StartAnimation(entity->isQuestionPortalVideo() ? QuestionRunTime : StoryRunTime);
}

void PortalTransitionAnimation::UninitPoolObj()
{
    VideoBehaviour::UninitPoolObj();
    // The tweens go before the rings: a callback still running would move a parked ring or start a
    // new one.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
    ClearRings();
    block_.Release();
    bound_.Reset();
}

void PortalTransitionAnimation::ClearRings()
{
    for (PortalSection* ring : instantiatedSections) ParkRing(*ring);
    instantiatedSections.clear();
}

void PortalTransitionAnimation::ParkRing(PortalSection& ring)
{
    if (!ring.hasSceneObject()) return;
    ring.sceneObject().SetActive(false);
    // A ring without a template place is hidden but not kept, since no start could find it again.
    if (ring.templateIndex < 0) return;
    const auto index = static_cast<std::size_t>(ring.templateIndex);
    // The store grows on demand: place 2 with an empty store makes three lists, the first two of
    // them empty.
    if (spareRings_.size() <= index) spareRings_.resize(index + 1);
    spareRings_[index].push_back(&ring);
}

void PortalTransitionAnimation::StartAnimation(float runTime)
{
    auto& random = Engine::Current().random();
    angle = random.Range(-360.0f, 360.0f);
    // Speed is the growing time in seconds, so a higher value makes a slower ring. With 5 s and a
    // new ring each 0.25 s, about 20 rings are alive at once.
    Speed = random.Range(4.5f, 6.0f);
    NewSection = random.Range(0.25f, 0.4f);

    if (background != nullptr && background->hasSceneObject()) background->sceneObject().SetActive(true);
    if (collider != nullptr) collider->enabled = true;
    stopAnimation = false;

    // The templates themselves are set to no hole, so that copies made from them start that way.
    for (PortalSection* sample : sprites) sample->HoleActive(false);
    ClearRings();

    if (sprites.empty()) {
        Vorek::Platform::Engine::Debug::LogError("PortalTransitionAnimation '" + templateName +
                                                 "': it has no rings; the tunnel ends here.");
        // As a finished tunnel: unblocked, not savable, VideoComplete heard and the
        // entity gone, here by the destroy command that follows the event's.
        block_.Release();
        if (background != nullptr && background->hasSceneObject()) background->sceneObject().SetActive(false);
        if (collider != nullptr) collider->enabled = false;
        ::GameEntity* const entity = Entity();
        if (entity == nullptr || contexts == nullptr) return;
        entity->isSavableEntity(false);
        Vorek::Views::Video::SendVideoCompleteAndDestroy(*contexts, *entity, this);
        return;
    }
    if (!TweenManager::HasCurrent()) return;
    TweenManager& tweens = TweenManager::Current();
    tweens.Kill(this);
    // The end of the run time only raises a flag; the next ring to start reads it. With 0.5 s and
    // a ring each 0.3 s, rings start at 0, 0.3 and 0.6 s, and the one at 0.6 s is the last.
    TransformTweens::DelayedCall(tweens, runTime, [this] { stopAnimation = true; }).SetId(this);
    StartSection(0, false);
}

void PortalTransitionAnimation::StartSection(int index, bool last)
{
    // Without a root or with a place outside the list no ring starts, and as no next one is
    // scheduled the chain stops here.
    if (sectionsRoot == nullptr || index < 0 || index >= static_cast<int>(sprites.size())) return;
    started_.push_back(index);
    const auto place = static_cast<std::size_t>(index);
    PortalSection* reused = nullptr;
    // A hidden ring of the same template is taken first; a new one is made only when there is
    // none.
    if (place < spareRings_.size() && !spareRings_[place].empty()) {
        reused = spareRings_[place].back();
        spareRings_[place].pop_back();
    }
    PortalSection& ring =
        reused != nullptr ? *reused : Vorek::Platform::Engine::Objects().Instantiate(*sprites[place], sectionsRoot);
    // A fresh copy carries the template's own value, and ParkRing needs the real place to file the
    // ring.
    ring.templateIndex = index;
    // A reused ring comes back hidden and with the scale, turn and position of its last run, so
    // all of these are set anew.
    ring.sceneObject().SetActive(true);
    ring.transform().localScale({0.0f, 0.0f, 0.0f});
    ring.transform().localEulerAngles({0.0f, 0.0f, 0.0f});
    ring.transform().localPosition({0.0f, 0.0f, 0.0f});
    ring.SetHoleAlpha(1.0f);
    if (ring.hole != nullptr) ring.hole->color.a = 1.0f;
    ring.Order(sortingOrder);
    ring.Color(color);
    // The flag is up only for the last ring, so the rings before it show neither hole nor mask.
    ring.HoleActive(stopAnimation);
    ring.ActiveMask(stopAnimation);
    instantiatedSections.push_back(&ring);

    TweenManager& tweens = TweenManager::Current();
    // Shared by all steps of this ring's tween, so that the completion is sent once although many
    // steps may lie past the threshold.
    auto sent = std::make_shared<bool>(false);
    PortalSection* const placed = &ring;
    TransformTweens::Value(tweens, 0.0f, endValue, Speed, [this, placed, last, sent](float value) {
        StepSection(*placed, value, last, sent);
    }).SetId(this);
    if (!last) {
        // Wraps round the templates: with 3 of them the places run 0, 1, 2, 0.
        const int next = (index + 1) % static_cast<int>(sprites.size());
        // The flag is read when the delay is over, not now, so a run time that ends in between
        // still makes the next ring the last.
        TransformTweens::DelayedCall(tweens, NewSection, [this, next] { StartSection(next, stopAnimation); }).SetId(this);
    }
    // The delay equals the growing time, so the ring is retired when its growth is due to be
    // complete.
    TransformTweens::DelayedCall(tweens, Speed, [this, placed, last] { EndSection(placed, last); }).SetId(this);
}

void PortalTransitionAnimation::StepSection(PortalSection& ring, float value, bool last, const std::shared_ptr<bool>& sent)
{
    // The share of growth from 0 to 1; an endValue of 0 would otherwise divide by zero.
    const float p = endValue == 0.0f ? 0.0f : std::clamp(value / endValue, 0.0f, 1.0f);
    ring.transform().localScale({value, value, value});
    ring.transform().localEulerAngles({0.0f, 0.0f, p * angle});
    const Vector3 from = target != nullptr ? target->localPosition() : Vector3{};
    // Moves in a straight line from the vanishing point to the centre: with from.x at 2 and p at
    // 0.25, x is 1.5. The point is read at each step, so tilting the device also shifts rings
    // already under way.
    ring.transform().localPosition({from.x + (0.0f - from.x) * p, from.y + (0.0f - from.y) * p, -value});
    if (ring.holeActive)
        ring.SetHoleAlpha(std::clamp((1.0f - p) / (1.0f - CompleteThreshold), 0.0f, 1.0f));
    if (last && p >= CompleteThreshold && !*sent) {
        *sent = true;
        // The mask, background and collider go now, while the last ring is still growing, so the
        // scene can be seen and touched again before the entity ends.
        ring.ActiveMask(false);
        SendCompleteEvent();
        if (background != nullptr && background->hasSceneObject()) background->sceneObject().SetActive(false);
        if (collider != nullptr) collider->enabled = false;
    }
}

void PortalTransitionAnimation::EndSection(PortalSection* ring, bool last)
{
    if (last)
        if (::GameEntity* const entity = Entity()) entity->isDestructed(true);
    const auto found = std::find(instantiatedSections.begin(), instantiatedSections.end(), ring);
    // A ring no longer in the list has already been parked by ClearRings; parking it twice would
    // let two starts share one object.
    if (found == instantiatedSections.end()) return;
    instantiatedSections.erase(found);
    ParkRing(*ring);
}

void PortalTransitionAnimation::SendCompleteEvent()
{
    // Released before the entity check, so that the game does not stay blocked when the entity is
    // already gone.
    block_.Release();
    ::GameEntity* const entity = Entity();
    if (entity == nullptr || contexts == nullptr) return;
    entity->isSavableEntity(false);
    Vorek::Views::Video::SendVideoComplete(*contexts, *entity, this);
}

void PortalTransitionAnimation::Update()
{
    auto& gyro = Vorek::Platform::Input::Input::gyro();
    // The vanishing point moves only while an entity is bound and a gyroscope is there; otherwise
    // it keeps its place.
    if (target == nullptr || !gyro.present || !bound_.Get()) return;
    const float width = static_cast<float>(Vorek::Platform::Engine::Screen::width());
    const float height = static_cast<float>(Vorek::Platform::Engine::Screen::height());
    const Vector3 rate = gyro.rotationRateUnbiased;
    Vector3 at = target->localPosition();
    // Turning about one axis shifts the point along the other, within fixed bounds so that the
    // tunnel cannot leave the view's middle. The vertical shift is scaled by the screen's shape:
    // at 1080 by 1920 it is about 1.78 times as strong.
    at.x = std::clamp(at.x - rate.y * moveKoeff, -2.0f, 2.0f);
    at.y = std::clamp(at.y + (height / width) * rate.x * moveKoeff, -3.5f, 3.5f);
    target->localPosition(at);
}

void PortalTransitionAnimation::RegisterListeners(Vorek::Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    if (game == nullptr) throw std::invalid_argument("PortalTransitionAnimation: the view listens to a game entity only.");
    game->AddOrderInLayerListener(this);
    listened_.Set(*game);
}

void PortalTransitionAnimation::UnregisterListeners(Vorek::Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // Forgotten before the removal, so a repeated call does nothing; the component check covers an
    // entity that has already lost its listeners.
    listened_.Reset();
    if (entity != nullptr && entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

void PortalTransitionAnimation::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity != nullptr && entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void PortalTransitionAnimation::OnOrderInLayer(::GameEntity&, int value, int)
{
    // Stored for the rings still to come, then given to the background and the rings under way;
    // parked rings get it when they start again.
    sortingOrder = value;
    if (background != nullptr) background->sortingOrder = value;
    for (PortalSection* ring : instantiatedSections) ring->Order(value);
}
