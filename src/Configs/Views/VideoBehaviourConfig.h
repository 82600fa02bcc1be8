#pragma once

// A configuration asset naming the template of a video view.

#include "Configs/SerializedAsset.h"
#include "Platform/Graph/GraphAsset.h"

#include <memory>

class VideoBehaviour;

namespace Vorek::Configs::Views {

class VideoBehaviourConfig : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    std::shared_ptr<::VideoBehaviour> Behaviour;
};

} // namespace Vorek::Configs::Views
