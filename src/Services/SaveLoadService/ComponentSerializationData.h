#pragma once

namespace Vorek::Services::SaveLoadService {

// The saved state of a service, as it travels in the save file. Each service with
// such a state derives its own class and registers it in SerializableClasses.
class ComponentSerializationData {
public:
    virtual ~ComponentSerializationData() = 0;

protected:
    ComponentSerializationData() = default;
    ComponentSerializationData(const ComponentSerializationData&) = default;
    ComponentSerializationData& operator=(const ComponentSerializationData&) = default;
};

inline ComponentSerializationData::~ComponentSerializationData() = default;

} // namespace Vorek::Services::SaveLoadService
