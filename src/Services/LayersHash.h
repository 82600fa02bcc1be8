#pragma once

namespace Vorek::Services {

// Physics layer indices the game queries by, looked up by name once, when made.
class LayersHash {
public:
    LayersHash();

    // The layer of inscriptions; -1 should the project have no such layer.
    int Graffiti;
};

} // namespace Vorek::Services
