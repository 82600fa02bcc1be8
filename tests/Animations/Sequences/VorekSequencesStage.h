#pragma once

// One run of the game's frame around Vorek: his start, the sequence feature, the view
// loading systems after it and the end-of-frame cleanup, over contexts of its own. The
// systems and the objects they draw on are built once, in support/VorekSequencesStage.cpp,
// rather than in the tests that use the stage.

#include "Animations/Sequences/VorekSequencesFeature.h"
#include "Contexts/Contexts.h"
#include "EcsExtentions/EcsExtentionsFakes.h"
#include "Platform/Ecs/Systems.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Vorek::Configs {
class BodyPartsConfig;
class ViewTemplates;
class VorekSequencesConfig;
} // namespace Vorek::Configs

namespace SequencesTesting {

// The sequences configuration of a fixture file, its views from `templates`.
std::shared_ptr<Vorek::Configs::VorekSequencesConfig> ReadSequencesConfig(const std::filesystem::path& file,
                                                                          const Vorek::Configs::ViewTemplates& templates);

class Stage {
public:
    Stage(const Vorek::Configs::VorekSequencesConfig& config, const Vorek::Configs::BodyPartsConfig& bodyParts,
          Vorek::Animations::Sequences::NextRoomNullPoint nullPoint);
    ~Stage();

    void Frame();

    GameEntity& state();
    GameEntity* head();
    GameEntity* hand();
    int SequenceEntities();
    void ShowRoom(const std::string& room);

    template <class View>
    static View* ViewOf(GameEntity* entity)
    {
        if (entity == nullptr || !entity->hasPoolObject()) return nullptr;
        return dynamic_cast<View*>(entity->poolObject().Value.get());
    }

    std::unique_ptr<Contexts> contexts = std::make_unique<Contexts>();
    std::shared_ptr<EcsExtentionsTesting::FakeIdentifierService> identifiers =
        std::make_shared<EcsExtentionsTesting::FakeIdentifierService>(100);

private:
    // The pool, the views root and the configurations the systems hold.
    struct Parts;
    std::unique_ptr<Parts> parts_;

public:
    Vorek::Platform::Ecs::Systems frame;

private:
    std::uint64_t Id();
};

} // namespace SequencesTesting
