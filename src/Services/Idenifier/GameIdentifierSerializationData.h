#pragma once

#include "Platform/Core/OrderedMap.h"
#include "Services/Idenifier/Identity.h"
#include "Services/SaveLoadService/ComponentSerializationData.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace Vorek::Services::Idenifier {

// The last number handed out, per kind of identifier.
using IdentifierCounters = Platform::Core::OrderedMap<Identity, std::uint64_t>;

// The identifier counters as the save file holds them. The record is its own data
// container: GetData hands out the record itself, SetData takes over the counters
// map of another record (the map object, not a copy). Held by a std::shared_ptr.
class GameIdentifierSerializationData final : public SaveLoadService::ComponentSerializationData,
                                              public SaveLoadService::ISerializationDataContainer,
                                              public std::enable_shared_from_this<GameIdentifierSerializationData> {
public:
    static constexpr std::string_view className = "GameIdentifierSerializationData";

    GameIdentifierSerializationData() = default;
    explicit GameIdentifierSerializationData(std::shared_ptr<IdentifierCounters> identifiers)
        : Identifiers(std::move(identifiers))
    {
    }

    std::shared_ptr<IdentifierCounters> Identifiers = std::make_shared<IdentifierCounters>();

    template <class V>
    void VisitFields(V&& visit)
    {
        visit("Identifiers", Identifiers);
    }
    template <class V>
    void VisitFields(V&& visit) const
    {
        visit("Identifiers", Identifiers);
    }

    std::shared_ptr<SaveLoadService::ComponentSerializationData> GetData() override;
    // Anything but a GameIdentifierSerializationData is ignored.
    void SetData(std::shared_ptr<SaveLoadService::ComponentSerializationData> data) override;
};

} // namespace Vorek::Services::Idenifier
