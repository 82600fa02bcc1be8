/*
 * Turns requests for a graffiti place into inscriptions standing on a place. The base class runs
 * the common path: Execute lets ChoosePlace find a place, CreateGraffitiLogic builds the
 * inscription from it, SetGraffitiComponents adds what belongs to the kind, and the request is
 * destroyed. The text and image systems supply the group of free places, the test of a place's
 * kind and the scoring in FindPlace. A request that gets no place is flagged UnplacedGraffiti and
 * left for RemoveUnplacedGraffitiRequestSystem, which has to run after the placing systems.
 */
#include "Systems/RoomSystems/GraffitiPlaces/SetPlaceSystemBase.h"

#include "Constants.h"
#include "Contexts/Contexts.h"
#include "Contexts/ContextsExtensions.h"
#include "EcsExtentions/ServicesExtentions.h"
#include "Extentions/TagExtentions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneObject.h"
#include "Services/Camera/IEmptyTransformService.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace Vorek::Systems::RoomSystems {

SetPlaceSystemBase::SetPlaceSystemBase(GameContext& game, RoomsConfigContext& roomsConfig, ServicesContext& services)
    : ReactiveSystem(game.CreateCollector(GameMatcher::GetGraffitiPlace())),
      game_(game),
      roomsConfig_(roomsConfig),
      services_(services)
{
}

// Builds the part of an inscription that text and images share, from its arguments alone. The
// place must carry RoomId, PlaceId, Position, Rotation and Scale, which are read unchecked; the
// groups made by SetAllPlace ask for all five.
GameEntity& SetPlaceSystemBase::CreateGraffitiLogic(GameContext& game, ServicesContext& services,
                                                    RoomsConfigEntity& place)
{
    const std::string& roomId = place.roomId().Value;
    GameEntity& inscription = game.CreateEntity();
    // StorageData before BindToRoomState, SortingGroupMember before OrderInLayer: the
    // groups of room-bound entities without StorageData and of ordered entities
    // without a sorting group would take the inscription in only to let it go at the
    // next add. No handler watches the order of the adds, and the groups it joins
    // end the same.
    inscription.isStorageData(true);
    inscription.AddBindToRoomState(roomId);
    inscription.AddSomethingHereEvent(roomId);
    inscription.AddUnsavableId(EcsExtentions::ServicesExtentions::NextUnsavableId(services));
    inscription.isGraffiti(true);
    inscription.isInteractable(true);
    // Together with Graffiti this brings the inscription into the occupied group of
    // InitializeRoomFeatureGroupEvents. When that object watches these contexts, its handler flags
    // the place unavailable right here, so the place leaves the free places before the next
    // request of the same run is served.
    inscription.AddGraffitiPlaceId(place.placeId().Value);
    if (place.isBannerCollisionPlace()) inscription.isDisableBannerGraffiti(true);
    inscription.AddColor(Platform::Engine::Color::white());
    inscription.isPointBindToMesh(place.isPointBindToMesh());

    Platform::Engine::Vector3 position = place.position().Value;
    if (place.isPointBindToMesh()) {
        // A mesh-bound place lies in the frame of the inscription camera: the scratch
        // transform stands at the camera, unturned and unscaled, so the place's
        // rotation (a direction) and scale (a vector) come through it unchanged and
        // only its position moves.
        if (GameEntity* camera = game.graffitiCameraEntity(); camera != nullptr && camera->hasPosition()) {
            // Without a camera position the place's own position is kept as it is.
            if (services.hasTransformService() && services.transformService().Value) {
                Platform::Engine::Transform& scratch = services.transformService().Value->EmptyTransform();
                scratch.position(camera->position().Value);
                position = scratch.TransformPoint(position);
            } else {
                // The same result as through an unturned and unscaled transform: a camera at (1,
                // 2, 0) and a place at (3, 0, 5) give (4, 2, 5).
                position = camera->position().Value + position;
            }
        }
    }
    inscription.AddPosition(position);
    inscription.AddRotation(place.rotation().Value);
    inscription.AddScale(place.scale().Value);

    // Image places carry no order of their own: their inscriptions take the default 0.
    const int order = place.hasPlaceOrderInLayer() ? place.placeOrderInLayer().DefaultSortingOrder : 0;
    inscription.AddSortingGroupMember(Constants::SortingOrder::SceneGraffiti);
    inscription.AddOrderInLayer(order, order);
    inscription.isSavableEntity(true);
    if (place.hasGraffitiGroup()) inscription.AddGraffitiGroup(place.graffitiGroup().Value);
    const GameEntity* roomState = game.roomStateEntity();
    // Only an inscription of the current room asks for its view at once. The kind, text or image,
    // is set after this flag, which does no harm: the view loaders filter when they run, not when
    // the flag is added.
    if (roomState != nullptr && roomState->roomState().Value == roomId) inscription.isInNeedView(true);
    return inscription;
}

// Takes the place the request names, or else lets FindPlace choose among the free places of the
// request's room, or of all rooms when it names none. A named place is not asked whether it is
// free. Null means the request cannot be placed, and an unknown place id gives it without an error
// line.
RoomsConfigEntity* SetPlaceSystemBase::ChoosePlace(GameEntity& request)
{
    if (request.hasGraffitiPlaceId()) {
        const std::string& placeId = request.graffitiPlaceId().Value;
        RoomsConfigEntity* place = ContextsExtensions::GetEntityWithPlaceId(roomsConfig_, placeId);
        if (place != nullptr && !IsPlaceOfKind(*place)) {
            Platform::Engine::Debug::LogError("The place " + placeId + " is no " + KindName() +
                                              " place: the inscription " +
                                              (request.hasLocalizationKey() ? request.localizationKey().Key
                                                                            : std::string("without a key")) +
                                              " is not placed");
            return nullptr;
        }
        return place;
    }
    if (request.hasRoomId()) {
        // The room's places met in the order of the room's set, the free ones kept.
        candidates_.clear();
        const auto& room = ::ContextsExtensions::GetEntitiesWithRoomId(roomsConfig_, request.roomId().Value);
        for (RoomsConfigEntity* place : room)
            if (places_->ContainsEntity(*place)) candidates_.push_back(place);
    } else {
        places_->GetEntities(candidates_);
    }
    // With no candidates both versions of FindPlace return null. The list is a buffer refilled for
    // each search, and its order matters, because the first of equal scores wins.
    return FindPlace(candidates_, request);
}

void SetPlaceSystemBase::Execute(std::vector<GameEntity*>& requests)
{
    for (GameEntity* request : requests) {
        // Serving an earlier request sets off handlers, which may have destroyed this one or taken
        // its flag since Filter let it through.
        if (!request->isEnabled() || !request->GetGraffitiPlace()) continue;
        RoomsConfigEntity* place = ChoosePlace(*request);
        if (place == nullptr) {
            // GetGraffitiPlace stays on the request, because the removing system asks for both
            // flags.
            request->isUnplacedGraffiti(true);
            continue;
        }
        GameEntity& inscription = CreateGraffitiLogic(game_, services_, *place);
        if (request->hasGraffitiBatchInfo()) inscription.AddGraffitiBatchInfo(request->graffitiBatchInfo().GraffitiBatchId);
        if (request->hasMarkAsTag()) Extentions::TagExtentions::TakeOverTag(game_, inscription, request->markAsTag().Value);
        if (request->hasMarkAsActionProcessingTag())
            Extentions::TagExtentions::TakeOverActionProcessingTag(game_, inscription,
                                                                   request->markAsActionProcessingTag().Value);
        SetGraffitiComponents(inscription, *request, *place);
        // Must come last: the tags, the batch id and the components of the kind are read from the
        // request up to here.
        request->Destroy();
    }
}

// ----- text -----

SetTextGraffitiPlaceSystem::SetTextGraffitiPlaceSystem(Contexts& contexts)
    : SetPlaceSystemBase(*contexts.game, *contexts.roomsConfig, *contexts.services)
{
    // SetAllPlace is overridden in this class, and a virtual call made during the base constructor
    // would not reach the override. The places are therefore set up here, once the base is built.
    InitializePlaces();
}

// The group follows the flags by itself: a place drops out when it becomes unavailable and returns
// when it is freed. The four counts are what FindPlace compares, and the other components are what
// CreateGraffitiLogic reads.
Platform::Ecs::Group<RoomsConfigEntity>& SetTextGraffitiPlaceSystem::SetAllPlace()
{
    return roomsConfig_.GetGroup(
        RoomsConfigMatcher::AllOf({&RoomsConfigMatcher::Characters(), &RoomsConfigMatcher::LineBreaks(),
                                   &RoomsConfigMatcher::Words(), &RoomsConfigMatcher::MaxCharactersInWord(),
                                   &RoomsConfigMatcher::Position(), &RoomsConfigMatcher::Rotation(),
                                   &RoomsConfigMatcher::Scale(), &RoomsConfigMatcher::RoomId(),
                                   &RoomsConfigMatcher::PlaceId()})
            .NoneOf({&RoomsConfigMatcher::UnavailableGraffitiPlace()}));
}

// Asks for what FindPlace and SetGraffitiComponents read unchecked. The localization key is left
// out, since a missing one becomes an empty key.
bool SetTextGraffitiPlaceSystem::Filter(GameEntity& request)
{
    return request.hasCharacters() && request.hasLineBreaks() && request.hasMaxCharactersInWord() &&
           request.hasWords() && request.hasText();
}

bool SetTextGraffitiPlaceSystem::IsPlaceOfKind(RoomsConfigEntity& place) const
{
    return place.hasCharacters() && place.hasLineBreaks() && place.hasWords() && place.hasMaxCharactersInWord();
}

// Chooses the place whose four counts lie nearest to those of the text, by the sum of the
// distances. A text with 20 characters, 4 words, a longest word of 7 and 1 line break scores 4 + 0
// + 1 + 0 = 5 against a place with 24, 4, 8 and 1. Too small counts like too large: 16 characters
// would also add 4.
RoomsConfigEntity* SetTextGraffitiPlaceSystem::FindPlace(const std::vector<RoomsConfigEntity*>& places,
                                                         GameEntity& request)
{
    const int characters = request.characters().Value;
    const int words = request.words().Value;
    const int longest = request.maxCharactersInWord().Value;
    const int lineBreaks = request.lineBreaks().Value;
    RoomsConfigEntity* best = nullptr;
    // A place scoring this much or more is never chosen, even when it is the only one.
    long long bestScore = std::numeric_limits<int>::max();
    for (RoomsConfigEntity* place : places) {
        // Counted wide: a difference of two ints never overflows.
        const long long score = std::llabs(static_cast<long long>(place->characters().Value) - characters) +
                                std::llabs(static_cast<long long>(place->words().Value) - words) +
                                std::llabs(static_cast<long long>(place->maxCharactersInWord().Value) - longest) +
                                std::llabs(static_cast<long long>(place->lineBreaks().Value) - lineBreaks);
        // Strictly smaller: of equal scores the first met stays, and nothing beats 0.
        if (score < bestScore) {
            best = place;
            bestScore = score;
            if (score == 0) break;
        }
    }
    return best;
}

void SetTextGraffitiPlaceSystem::SetGraffitiComponents(GameEntity& inscription, GameEntity& request,
                                                       RoomsConfigEntity&)
{
    inscription.isGraffitiText(true);
    inscription.AddText(request.text().Value);
    inscription.AddLocalizationKey(request.hasLocalizationKey() ? request.localizationKey().Key : std::string());
    // With the Color from CreateGraffitiLogic this makes the inscription one for ColorMapSystem,
    // which replaces the white by the room's text colour, if the room has a map. The false keeps
    // the inscription's own alpha.
    inscription.AddColorMapUnit(::ColorUnit::Text, false);
}

// ----- image -----

SetImageGraffitiPlaceSystem::SetImageGraffitiPlaceSystem(Contexts& contexts)
    : SetPlaceSystemBase(*contexts.game, *contexts.roomsConfig, *contexts.services)
{
    InitializePlaces();
}

Platform::Ecs::Group<RoomsConfigEntity>& SetImageGraffitiPlaceSystem::SetAllPlace()
{
    return roomsConfig_.GetGroup(
        RoomsConfigMatcher::AllOf({&RoomsConfigMatcher::Width(), &RoomsConfigMatcher::Height(),
                                   &RoomsConfigMatcher::Position(), &RoomsConfigMatcher::Rotation(),
                                   &RoomsConfigMatcher::Scale(), &RoomsConfigMatcher::RoomId(),
                                   &RoomsConfigMatcher::PlaceId()})
            .NoneOf({&RoomsConfigMatcher::UnavailableGraffitiPlace()}));
}

bool SetImageGraffitiPlaceSystem::Filter(GameEntity& request) { return request.hasWidth() && request.hasHeight(); }

bool SetImageGraffitiPlaceSystem::IsPlaceOfKind(RoomsConfigEntity& place) const
{
    return place.hasWidth() && place.hasHeight();
}

// Compares shapes, not sizes: a request of 200 by 100 has the ratio 2, so a place of 4 by 2 scores
// 0 and one of 3 by 3 scores 1. The size is settled later, when
// CheckImageGraffitiPlaceProportionality scales the inscription to its place.
RoomsConfigEntity* SetImageGraffitiPlaceSystem::FindPlace(const std::vector<RoomsConfigEntity*>& places,
                                                          GameEntity& request)
{
    // A height of 0 makes the ratio infinite or NaN. No score then falls below the start value, so
    // no place is found and the request ends as unplaced.
    const float ratio = request.width().Value / request.height().Value;
    RoomsConfigEntity* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (RoomsConfigEntity* place : places) {
        const float score = std::fabs(place->width().Value / place->height().Value - ratio);
        // A NaN compares false and never wins; nor does anything not below the
        // largest finite float.
        if (score < bestScore) {
            best = place;
            bestScore = score;
        }
    }
    return best;
}

void SetImageGraffitiPlaceSystem::SetGraffitiComponents(GameEntity& inscription, GameEntity& request,
                                                        RoomsConfigEntity&)
{
    // The flag that the image view loader and the fitting system look for; the fitting system also
    // needs the GraffitiId, which is why that is added even when the request has none.
    inscription.isGraffitiImage(true);
    inscription.AddGraffitiId(request.hasGraffitiId() ? request.graffitiId().Value : std::string());
}

// ----- unplaced -----

RemoveUnplacedGraffitiRequestSystem::RemoveUnplacedGraffitiRequestSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::GetGraffitiPlace()))
{
}

// The collector is emptied by a run, whether or not the filter accepts an entity. If this system
// ran before the placing ones, a request not yet flagged unplaced would be dropped here and stay
// alive after it failed.
bool RemoveUnplacedGraffitiRequestSystem::Filter(GameEntity& request)
{
    return request.isUnplacedGraffiti() && request.GetGraffitiPlace();
}

void RemoveUnplacedGraffitiRequestSystem::Execute(std::vector<GameEntity*>& requests)
{
    for (GameEntity* request : requests) request->Destroy();
}

} // namespace Vorek::Systems::RoomSystems
