#pragma once

#include <string>

class RoomsConfigContext;
class RoomsConfigEntity;

namespace Vorek::Extentions {

class SortingGroupFeatureExtentions {
public:
    // The roomsConfig entity whose root point is named pointName, found through the
    // entity index of root points; null when no entity has that root point.
    static RoomsConfigEntity* GetRootPoint(RoomsConfigContext& roomsConfigContext, const std::string& pointName);
};

} // namespace Vorek::Extentions
