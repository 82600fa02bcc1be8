/*
 * Answers questions about rooms: their soft limits, their neighbours in a ring, the distances
 * between them, and the scripts, keys and samples tied to them. RoomsOrder holds one ring of room
 * tags per rooms type. GetNextRoom and GetPrevRoom read it directly, while distances go through a
 * calculator that Initialize builds from a copy of the ids. Initialize must therefore run before
 * DistanceCalculator, and again after RoomsOrder changes. Missing data is handled per method: some
 * return null or an empty string, others throw.
 */
#include "Configs/Rooms/RoomsConfig.h"

#include "Components/EnumNames.h"
#include "Configs/EditorConstants/SOValue.h"
#include "Configs/Logic/EntityLogicScriptConfig.h"
#include "Platform/Engine/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace Vorek::Configs {

using Platform::Engine::Rect;

namespace {

// The index of the first exact match of `room` in `ring`, -1 when there is none.
int IndexIn(const std::vector<std::string>& ring, const std::string& room)
{
    const auto found = std::find(ring.begin(), ring.end(), room);
    return found == ring.end() ? -1 : static_cast<int>(found - ring.begin());
}

} // namespace

Rect RoomConfig::CalculateRoomSoftLimit(float aspectRatio) const
{
    // The width is 99% of the room's and the height follows from it, so aspectRatio is height over
    // width. RoomLimit.height only sets the centre: a limit of (0, 0, 100, 60) with ratio 0.5
    // gives (0.5, 5.25, 99, 49.5).
    const float width = RoomLimit.width - 0.01f * RoomLimit.width;
    const float height = width * aspectRatio;
    const float centreX = RoomLimit.x + RoomLimit.width * 0.5f;
    const float centreY = RoomLimit.y + RoomLimit.height * 0.5f;
    return {centreX - width / 2.0f, centreY - height / 2.0f, width, height};
}

RoomDirectionDistances Rooms1dDistaneCalculator::GetDistancesInfo(const std::string& from, const std::string& to,
                                                                 ::RoomsType roomsType) const
{
    const auto ring = rings_.find(roomsType);
    if (ring == rings_.end()) return {};
    const int a = IndexIn(ring->second, from);
    const int b = IndexIn(ring->second, to);
    // An unknown rooms type, an unknown room and equal rooms all give the same default result, so
    // a caller cannot tell them apart by it.
    if (a < 0 || b < 0) return {};
    const int n = static_cast<int>(ring->second.size());
    // The first value counts steps backwards through the ring, the second forwards, and together
    // they make n. In a ring of five, index 0 to 3 gives {2, 3}, and 3 to 0 gives {3, 2}.
    if (b > a) return {n - (b - a), b - a};
    if (b < a) return {a - b, n - (a - b)};
    return {};
}

int Rooms1dDistaneCalculator::GetRoomDistance(const std::string& from, const std::string& to,
                                              ::RoomsType roomsType) const
{
    const RoomDirectionDistances distances = GetDistancesInfo(from, to, roomsType);
    // The shorter way round: for {2, 3} the distance is 2.
    return std::min(distances.Left, distances.Right);
}

RoomsConfig::RoomsConfig() = default;
RoomsConfig::~RoomsConfig() = default;

void RoomsConfig::Initialize()
{
    Rooms1dDistaneCalculator::Rings rings;
    for (const auto& [roomsType, tags] : RoomsOrder) {
        std::vector<std::string>& ids = rings[roomsType];
        ids.reserve(tags.size());
        // A null tag becomes an empty id and is not dropped, since leaving it out would shift the
        // indexes and change n for the whole ring.
        for (const auto& tag : tags) ids.push_back(tag ? tag->Value() : std::string());
    }
    distanceCalculator = std::make_shared<Rooms1dDistaneCalculator>(std::move(rings));
}

const RoomConfig* RoomsConfig::GetRoomConfig(const std::string& roomId) const
{
    const auto found = RoomConfigs.find(roomId);
    return found == RoomConfigs.end() ? nullptr : &found->second;
}

namespace {

const std::vector<std::shared_ptr<const EditorConstants::TagConstant>>& Ring(const RoomsConfig& config,
                                                                            ::RoomsType roomsType)
{
    const auto found = config.RoomsOrder.find(roomsType);
    // An empty ring is refused together with a missing one, because the callers take front() or
    // back() of the result without a check.
    if (found == config.RoomsOrder.end() || found->second.empty())
        throw std::out_of_range("Rooms: no ring of rooms for the rooms type " +
                                std::string(Platform::Core::EnumName(roomsType)));
    return found->second;
}

int IndexIn(const std::vector<std::shared_ptr<const EditorConstants::TagConstant>>& ring, const std::string& room)
{
    for (std::size_t i = 0; i < ring.size(); ++i)
        if (ring[i] && ring[i]->Value() == room) return static_cast<int>(i);
    return -1;
}

const std::string& ValueOf(const std::shared_ptr<const EditorConstants::TagConstant>& tag)
{
    // The static string gives null tags something to refer to after the function returns.
    static const std::string none;
    return tag ? tag->Value() : none;
}

} // namespace

std::string RoomsConfig::GetNextRoom(const std::string& currentRoomId, ::RoomsType roomsType) const
{
    const auto& ring = Ring(*this, roomsType);
    const int i = IndexIn(ring, currentRoomId);
    // An unknown room has index -1, so i + 1 is 0 and the first room is given. In a ring of three,
    // index 2 fails the test and wraps to the front.
    if (i + 1 < static_cast<int>(ring.size())) return ValueOf(ring[static_cast<std::size_t>(i + 1)]);
    return ValueOf(ring.front());
}

std::string RoomsConfig::GetPrevRoom(const std::string& currentRoomId, ::RoomsType roomsType) const
{
    const auto& ring = Ring(*this, roomsType);
    const int i = IndexIn(ring, currentRoomId);
    // Covers two cases: the first room wraps to the last, and an unknown room also gives the last.
    if (i <= 0) return ValueOf(ring.back());
    return ValueOf(ring[static_cast<std::size_t>(i - 1)]);
}

InscriptionScriptLogic* RoomsConfig::GetInscriptionType(::InscriptionScriptType type) const
{
    const auto found = inscriptionLogicTypes.find(type);
    // An entry holding a null pointer is treated like a missing one: both are logged and give
    // null.
    if (found != inscriptionLogicTypes.end() && found->second) return found->second.get();
    Platform::Engine::Debug::LogError("Cant find inscription type: " + std::string(Platform::Core::EnumName(type)));
    return nullptr;
}

std::string RoomsConfig::GetRngInscriptionByComponent(std::string_view componentClass) const
{
    // A missing table or class returns an empty string silently, while an empty list below is
    // logged as an error.
    if (!componentDependedInscriptions) return {};
    const auto found = componentDependedInscriptions->find(std::string(componentClass));
    if (found == componentDependedInscriptions->end()) return {};
    const std::vector<std::string>& keys = found->second;
    if (keys.empty()) {
        // The loader refuses such content; a list emptied in code draws nothing.
        Platform::Engine::Debug::LogError("No inscription keys to draw from for " + std::string(componentClass));
        return {};
    }
    // The generator is touched only once a non-empty list is found, so the early returns do not
    // advance the random sequence.
    const int index = Platform::Engine::Engine::Current().random().Range(0, static_cast<int>(keys.size()));
    return keys[static_cast<std::size_t>(index)];
}

const std::shared_ptr<::IPoolObject>& RoomsConfig::GetTextEffectAnimationSample(const std::string& sampleType) const
{
    const auto found = animations.find(sampleType);
    // The method returns a reference to the stored pointer, so a missing sample throws instead of
    // giving null.
    if (found == animations.end()) throw std::out_of_range("No text effect animation sample " + sampleType);
    return found->second;
}

const RoomsDistanceCalculator& RoomsConfig::DistanceCalculator() const
{
    if (!distanceCalculator) throw std::logic_error("RoomsConfig: the distance calculator is built by Initialize");
    return *distanceCalculator;
}

} // namespace Vorek::Configs
