#pragma once

#include "Services/Idenifier/GameIdentifierSerializationData.h"
#include "Services/Idenifier/IIdentifierService.h"
#include "Services/SaveLoadService/ISerializationDataContainer.h"

#include <cstdint>
#include <memory>
#include <string_view>

// The identifier service of the game: one counter per kind, starting with no entry,
// so the first number of every kind is 2. Its counters reach the save file through
// its data container face.
class GameIdentifierService final : public Vorek::Services::Idenifier::IIdentifierService,
                                    public Vorek::Services::SaveLoadService::ISerializationDataContainer {
public:
    // Logged, followed by the class name, when SetData gets a state of another class.
    static constexpr std::string_view wrongDataLogText = "Wrong ComponentSerializationData type: ";

    std::uint64_t Next(Vorek::Services::Idenifier::Identity identity) override;
    // 1 for a kind that has handed out nothing yet.
    std::uint64_t Last(Vorek::Services::Idenifier::Identity identity) const override;

    // A new record sharing the service's own counters map, so that it reads the
    // counters as they are whenever it is written.
    std::shared_ptr<Vorek::Services::SaveLoadService::ComponentSerializationData> GetData() override;
    // Replaces every counter with those of a GameIdentifierSerializationData; logs an
    // error and keeps the counters for anything else.
    void SetData(std::shared_ptr<Vorek::Services::SaveLoadService::ComponentSerializationData> data) override;

private:
    std::shared_ptr<Vorek::Services::Idenifier::IdentifierCounters> identifiers_ =
        std::make_shared<Vorek::Services::Idenifier::IdentifierCounters>();
};
