#pragma once

// Included by the generated field types: names no generated header.

#include <memory>

namespace Vorek::Services::SaveLoadService {

class ComponentSerializationData;

// A service whose state reaches the save file as a ComponentSerializationData.
class ISerializationDataContainer {
public:
    virtual ~ISerializationDataContainer() = default;

    // The state as it is now.
    virtual std::shared_ptr<ComponentSerializationData> GetData() = 0;
    // Takes a saved state back.
    virtual void SetData(std::shared_ptr<ComponentSerializationData> data) = 0;
};

} // namespace Vorek::Services::SaveLoadService
