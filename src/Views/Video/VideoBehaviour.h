#pragma once

// The base of the story's video views: a pooled entity view whose template a
// VideoBehaviourConfig names. The play-video action places the view under the
// container GetParentContainer gives, or under the common views root for none.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "Views/IViewParentContainer.h"

#include <memory>

class Contexts;

class VideoBehaviour : public ::Vorek::ComponentListeners::EntityViewPoolObj {
public:
    virtual std::shared_ptr<::IViewParentContainer> GetParentContainer(Contexts& contexts)
    {
        (void)contexts;
        return nullptr;
    }
};
