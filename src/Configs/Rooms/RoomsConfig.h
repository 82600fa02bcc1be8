#pragma once

// The rooms: each room's camera area, walls, root points and inscription places, the
// rings the rooms form per kind of room, and a few values other parts read (the
// inscription logic per kind of inscription, the mood-dependent inscription keys and
// the templates of the reveal effect, the direction indicators and the blackout).
// Read-only once loaded; Initialize builds the ring distances.

#include "Components/FieldTypes.h"
#include "Configs/ConfigurableScriptableObject.h"
#include "Configs/Rooms/Graffiti/GraffitiPlaces.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"
#include "Services/Pool/IPoolObject.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorek::Configs {

class InscriptionScriptLogic;
class ReactionsLogicConfig;
class ViewTemplates;

namespace EditorConstants {
class TagConstant;
}

// One image of a room's walls.
struct RoomImageObjectSettings {
    // A RoomImageObjectViewPoolObj.
    std::shared_ptr<::IPoolObject> imageObjectViewPoolObj;
    // Both values of the image's OrderInLayer.
    int DefaultLayer = 0;
    Platform::Engine::Vector3 layerLocalPosition{};
    Platform::Engine::Vector3 LayerRotation{};
    Platform::Engine::Vector3 LayerScale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
    // The sorting group of the image.
    int GroupOrder = 0;
    bool IsInteractable = false;
    // Empty: made anew at each load of the room. Otherwise the Tag of one persistent,
    // saved image entity that every room listing the tag reuses.
    std::string UniqGameTag;
};

// A place where Vorek can stand. Names are unique over all rooms.
struct RoomPoint {
    std::string Name;
    // The room the point belongs to (its own field, not the room it is listed in).
    std::string RoomId;
    Platform::Engine::Vector3 Position{};
    Platform::Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    Platform::Engine::Vector3 Rotation{};
    // The sorting group of Vorek standing there.
    int GroupOrder = 0;
};

class RoomConfig {
public:
    // The area the camera may show (x, y the lower corner); its centre is the room's.
    Platform::Engine::Rect RoomLimit{};
    // From the centre of RoomLimit to the room's authoring origin: minus that centre,
    // z 0, for rooms authored around the world origin.
    Platform::Engine::Vector3 NullPointDirectionVector{};
    std::vector<RoomImageObjectSettings> roomImageObjectSettingses;
    std::vector<RoomPoint> RoomPoints;
    std::vector<Rooms::Graffiti::GraffitiMeshConfig> GraffitiMeshes;
    Platform::Core::OrderedMap<std::string, Rooms::Graffiti::GraffitiTextPlace> GraffitiTextPlaces;
    Platform::Core::OrderedMap<std::string, Rooms::Graffiti::GraffitiImagePlace> GraffitiImagePlaces;
    // Group name -> the groups whose places become unavailable together with it.
    Platform::Core::OrderedMap<std::string, std::vector<std::string>> PlaceGroupCollisitions;
    // Batch name -> value type -> text place id, for the out-of-screen mood inscriptions.
    Platform::Core::OrderedMap<std::string, Platform::Core::OrderedMap<::OutscreenGraffitiValueType, std::string>>
        OutscreenPlaces;

    // Where a room switch starts: 99 % of the room's width, that width times
    // `aspectRatio` high (the camera's width over height, so the height is the width
    // multiplied by it), centred on the room's centre.
    Platform::Engine::Rect CalculateRoomSoftLimit(float aspectRatio) const;
};

// Steps from one room to another along a ring: Left backwards (towards the previous
// room), Right forwards (towards the next).
struct RoomDirectionDistances {
    int Left = 0;
    int Right = 0;

    // Left when it is strictly shorter, else Right.
    ::RoomDirection GetMinimumDirection() const { return Left < Right ? ::RoomDirection::Left : ::RoomDirection::Right; }
    bool operator==(const RoomDirectionDistances&) const = default;
};

class RoomsDistanceCalculator {
public:
    virtual ~RoomsDistanceCalculator() = default;
    // The steps along the ring by the shorter way; 0 when either room is not in it.
    virtual int GetRoomDistance(const std::string& from, const std::string& to, ::RoomsType roomsType) const = 0;
    virtual RoomDirectionDistances GetDistancesInfo(const std::string& from, const std::string& to,
                                                    ::RoomsType roomsType) const = 0;
};

// Distances over the ring lists of room ids.
class Rooms1dDistaneCalculator final : public RoomsDistanceCalculator {
public:
    using Rings = Platform::Core::OrderedMap<::RoomsType, std::vector<std::string>>;

    explicit Rooms1dDistaneCalculator(Rings rings) : rings_(std::move(rings)) {}

    int GetRoomDistance(const std::string& from, const std::string& to, ::RoomsType roomsType) const override;
    RoomDirectionDistances GetDistancesInfo(const std::string& from, const std::string& to,
                                            ::RoomsType roomsType) const override;

private:
    Rings rings_;
};

class RoomsConfig : public ConfigurableScriptableObject {
public:
    // The logic that turns an inscription into its kind.
    Platform::Core::OrderedMap<::InscriptionScriptType, std::shared_ptr<InscriptionScriptLogic>> inscriptionLogicTypes;
    // Mood component class name ("LoveComponent", "SharkComponent") -> localization
    // keys; absent when the asset gives none.
    std::optional<Platform::Core::OrderedMap<std::string, std::vector<std::string>>> componentDependedInscriptions;
    // The reveal effect over hidden inscriptions (a HiddenGraffitiEffectView).
    std::shared_ptr<::IPoolObject> hiddenGraffitiEffect;
    // The shortest and longest pause between two plays of that effect, in seconds.
    Platform::Engine::Vector2 HiddenGraffitiEffectTimeRange{1.0f, 3.0f};
    // The assembling-letters templates of inscription texts, by sample type name.
    Platform::Core::OrderedMap<std::string, std::shared_ptr<::IPoolObject>> animations;
    // The left/right and up/down direction indicators.
    std::shared_ptr<::IPoolObject> SomethingHereEventView;
    std::shared_ptr<::IPoolObject> SomethingAboveEventView;
    // The blackout overlay (a BlackoutView).
    std::shared_ptr<::IPoolObject> BlackoutView;
    Platform::Core::OrderedMap<std::string, RoomConfig> RoomConfigs;
    // The ring of each rooms type; each constant's value is a room id.
    Platform::Core::OrderedMap<::RoomsType, std::vector<std::shared_ptr<const EditorConstants::TagConstant>>> RoomsOrder;
    // Built by Initialize.
    std::shared_ptr<RoomsDistanceCalculator> distanceCalculator;

    RoomsConfig();
    ~RoomsConfig() override;

    // Builds the distance calculator over the ring lists of room ids. Called once
    // when the game scene starts.
    void Initialize();
    void Configure() override {}

    // Null when the room has no configuration.
    const RoomConfig* GetRoomConfig(const std::string& roomId) const;
    // The next room of the ring; the last leads to the first, a room not in the ring
    // to the first. Fails with std::out_of_range for a rooms type without a ring or
    // with an empty one.
    std::string GetNextRoom(const std::string& currentRoomId, ::RoomsType roomsType) const;
    // The previous room; the first (or one not in the ring) leads to the last.
    std::string GetPrevRoom(const std::string& currentRoomId, ::RoomsType roomsType) const;
    // Null, with the error line "Cant find inscription type: <name>", when the kind
    // has no logic.
    InscriptionScriptLogic* GetInscriptionType(::InscriptionScriptType type) const;
    // A key drawn from the list of the component class, with the engine's random
    // generator (upper bound excluded); "" when there is none.
    std::string GetRngInscriptionByComponent(std::string_view componentClass) const;
    // The assembling-letters template of a sample type; std::out_of_range when none.
    const std::shared_ptr<::IPoolObject>& GetTextEffectAnimationSample(const std::string& sampleType) const;
    // Fails with std::logic_error before Initialize.
    const RoomsDistanceCalculator& DistanceCalculator() const;

    // The fresh game's room.
    static constexpr std::string_view StartRoom = "Room1_3";

    // Reads RoomsConfig.json (layout in RoomsConfigReader.cpp). View templates are
    // looked up in `templates`, inscription logic assets in the story's
    // InscriptionLogics. Every fault is a ContentError naming the file and the field
    // path. The result is not yet initialized.
    static std::shared_ptr<RoomsConfig> Read(const nlohmann::ordered_json& asset, const std::filesystem::path& file,
                                             const ViewTemplates* templates, const ReactionsLogicConfig* story);
};

} // namespace Vorek::Configs
