#pragma once

#include "Configs/ConfigurableScriptableObject.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class IPoolObject;

namespace Vorek::Configs::CommonViewsConfig {

// A view loaded by name: its template, and the UI container it goes under (empty:
// none, the view goes under the views root).
struct ViewData {
    std::shared_ptr<::IPoolObject> View;
    std::string ParentId;
};

// The views that entities ask for by name (PoolObjectSamplePath).
class CommonViewsConfig : public ::Vorek::Configs::ConfigurableScriptableObject {
public:
    // Absent when the content gives no map at all.
    std::optional<std::map<std::string, ViewData>> views;

    // The record of that name; null when there is none or the map is absent.
    const ViewData* GetView(const std::string& path) const;

    // The authoring check: logs the error "Null view for: <name>" for every record
    // without a template, in name order, and returns how many there were.
    int CheckViews() const;

    // Nothing derived to prepare.
    void Configure() override {}
};

} // namespace Vorek::Configs::CommonViewsConfig
