/*
 * Forwards the name lookup to the root point index; the returned entity still belongs to the
 * context, not the caller.
 */
#include "Extentions/SortingGroupFeatureExtentions.h"

#include "Contexts/ContextsExtensions.h"

namespace Vorek::Extentions {

RoomsConfigEntity* SortingGroupFeatureExtentions::GetRootPoint(RoomsConfigContext& roomsConfigContext,
                                                               const std::string& pointName)
{
    return ContextsExtensions::GetEntityWithRootPoint(roomsConfigContext, pointName);
}

} // namespace Vorek::Extentions
