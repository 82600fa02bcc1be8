#pragma once

#include <map>
#include <string>
#include <utility>

namespace Vorek::Ads {

// The activated values of the remote configuration, as its readers see them: the
// built-in defaults, overlaid by the fetched values once they are activated. Every
// value reads as text; a key that has no value reads as empty text.
class RemoteConfigValues {
public:
    using Values = std::map<std::string, std::string>;

    std::string GetString(const std::string& key) const;

    void SetDefaults(Values defaults) { defaults_ = std::move(defaults); }
    // Takes the fetched values in place of the ones activated before.
    void Activate(Values fetched) { activated_ = std::move(fetched); }

private:
    Values defaults_;
    Values activated_;
};

} // namespace Vorek::Ads
