#pragma once

// Vorek's body parts: the touchable view of his state entity, and the model of sprite
// body parts (a tree of root, body, head, limbs, eyes, mouth and eye balls) that no
// running list uses.

#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Engine/ValueTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vorek::Views {
class VorekStateInputEventObjectView;
}

namespace Vorek::Animations::BodyParts {
class BodyPartView;
}

namespace Vorek::Configs {

class ViewTemplates;

// One slot of a part: where a child (or the part itself) sits, turns, scales, flips
// and sorts.
struct BodyPartData {
    Platform::Engine::Vector3 DefaultPosition{0.0f, 0.0f, 0.0f};
    Platform::Engine::Vector3 DefaultRotation{0.0f, 0.0f, 0.0f}; // Euler degrees
    Platform::Engine::Vector3 DefaultScale{1.0f, 1.0f, 1.0f};
    bool SpriteFlipSpriteX = false;
    bool SpriteFlipSpriteY = false;
    int SpriteOrderInLayer = 0;
};

// One look of a part type in an animation: the view id it shows, how long it lives
// and how far it turns.
struct AnimationPartObjectConfig {
    int id = 0;
    float minimumTime = 0.0f;
    float maximumTime = 0.0f;
    float minimumAngle = 0.0f;
    float maximumAngle = 0.0f;
};

// How many parts of a type an animation keeps at once and how often their sprites
// swap.
struct AnimationPartTypeConfig {
    int MaximumObjectsAtTime = 1;
    float MinimumCrossSpriteTime = 0.0f;
    float MaximumCrossSpriteTime = 0.0f;
};

// A part's view and its child slots, keyed by the child's view id.
class BodyPartConfig {
public:
    struct ChildSlots {
        int Key = 0;
        std::vector<BodyPartData> Value;
    };

    Platform::Core::OrderedMap<int, std::vector<BodyPartData>> childConfigs; // built by Initialize
    std::vector<ChildSlots> childConfigsList;                                // the recorded form
    BodyPartData Data;
    std::shared_ptr<Animations::BodyParts::BodyPartView> View;
    int CrossSpritesCount = 0;
    std::string PartType;
    bool IsChildsContainer = false;

    // Builds childConfigs from childConfigsList. Fails with std::invalid_argument for a
    // key listed twice, leaving the map as it was.
    void Initialize();
    // Editor: writes childConfigs back into the recorded list.
    void ResetSerializableChildsConfig();
};

// The parts of one animation: for each part type the looks it may take.
class AnimationConfig {
public:
    struct PartConfigsOfType {
        std::string BodyPart;
        std::vector<AnimationPartObjectConfig> PartConfigs;
    };

    std::string Name;
    std::vector<PartConfigsOfType> animationPartsList; // the recorded form
    Platform::Core::OrderedMap<std::string, std::vector<AnimationPartObjectConfig>> animationParts;
    Platform::Core::OrderedMap<std::string, std::vector<int>> cachedAnimationParts;
    Platform::Core::OrderedMap<std::string, Platform::Core::OrderedMap<int, AnimationPartObjectConfig>>
        indexedAnimationPartConfigs;

    // Builds the three maps from animationPartsList. Fails with std::invalid_argument
    // for a part type listed twice or an id listed twice for one type, leaving the
    // maps as they were.
    void Initialize();

    // The ids of the type, in list order; empty for a type the animation lacks.
    const std::vector<int>& GetParts(const std::string& bodyPart) const;
    // Null when the type or the id is not part of the animation.
    const AnimationPartObjectConfig* GetPartObjectConfig(const std::string& bodyPart, int id) const;
    std::vector<std::string> GetBodyPartTypes() const;
    // Editor: records `parts` as animationPartsList.
    void SetAnimationParts(const Platform::Core::OrderedMap<std::string, std::vector<AnimationPartObjectConfig>>& parts);
};

// The alternative sprites of each sprite, by sprite name. Nothing reads it while the
// game runs.
class BodyPartsCrossSprites : public SerializedAsset {
public:
    Platform::Core::OrderedMap<std::string, std::vector<std::string>> CrossSprites;
};

class BodyPartsConfig : public SerializedAsset {
public:
    struct NamedAnimation {
        std::string Name;
        std::shared_ptr<AnimationConfig> Config;
    };
    struct KeyedBodyPart {
        int Key = 0;
        std::shared_ptr<BodyPartConfig> Value;
    };
    using PartTypeConfigs = Platform::Core::OrderedMap<std::string, AnimationPartTypeConfig>;

    // The VorekState entity's touchable view template.
    std::shared_ptr<Views::VorekStateInputEventObjectView> vorekEventObjectView;
    const std::shared_ptr<Views::VorekStateInputEventObjectView>& VorekEventObjectView() const
    {
        return vorekEventObjectView;
    }

    // Animation name -> part type -> its record.
    Platform::Core::OrderedMap<std::string, PartTypeConfigs> partTypeConfigs;
    Platform::Core::OrderedMap<std::string, std::shared_ptr<AnimationConfig>> animationConfigs; // built by Initialize
    std::vector<NamedAnimation> animationsList;                                              // the recorded form
    Platform::Core::OrderedMap<int, std::shared_ptr<BodyPartConfig>> bodyPartConfigs;        // built by Initialize
    std::vector<KeyedBodyPart> bodyPartConfigsList; // the recorded form; its first key is RootId
    // View id -> the part types of that config's child slots (RecalculateCacheValues).
    Platform::Core::OrderedMap<int, std::vector<std::string>> ChildPartTypesCached;

    // The fixed sorting layer of each part type; every other type sorts at 1000.
    static const Platform::Core::OrderedMap<std::string, int>& bodyPartSortingLayers();
    // The part types that hang under each part type.
    static const Platform::Core::OrderedMap<std::string, std::vector<std::string>>& BodyPartChildComponents();

    // Builds bodyPartConfigs (each config initialised first) and then animationConfigs
    // (each initialised) from the recorded lists. Fails with std::invalid_argument for
    // a key or name listed twice, leaving the maps as they were.
    void Initialize();

    const AnimationConfig* GetAnimationConfig(const std::string& animation) const;
    std::vector<std::string> AllAnimations() const;
    const AnimationPartTypeConfig* GetAnimationPartTypesConfig(const std::string& animation,
                                                               const std::string& bodyPart) const;
    const BodyPartConfig* GetBodyPartConfig(int viewId) const;
    // The fixed layer of the config's PartType; 1000 without a config.
    int GetBodyPartSortingLayer(int viewId) const;
    static int BodyPartSortingLayerConst(const std::string& bodyPart);
    // Those of `ids` (in their order) that are child keys of the config; empty when the
    // config is missing or holds no children.
    std::vector<int> GetCompatibleParts(int viewId, const std::vector<int>& ids) const;
    const std::vector<std::string>& GetChildPartTypes(int viewId) const;
    std::vector<std::string> GetAnimationBodyPartTypes(const std::string& animation) const;
    // The first key of bodyPartConfigsList; 0 for an empty list.
    int RootId() const;
    // Logs, as an error, the name of the view of the first config with that id.
    void FindBodyPart(int viewId) const;

    // Editor operations: fill the recorded forms.
    void SetConfigsList(const Platform::Core::OrderedMap<int, std::shared_ptr<BodyPartConfig>>& configs);
    void SetAnimationsList(const Platform::Core::OrderedMap<std::string, std::shared_ptr<AnimationConfig>>& animations);
    void SetPartTypeConfigs(const Platform::Core::OrderedMap<std::string, PartTypeConfigs>& configs);
    // ChildPartTypesCached from bodyPartConfigs: for each config, the PartType of each
    // child key that has a config, in key order.
    void RecalculateCacheValues();

    // Reads the asset object of `file` and builds its lookup tables from the recorded
    // lists; view templates are named and found in `templates`. Every fault is a
    // ContentError naming the file and the field path. The layout (every field may be
    // left out; {} is an empty model without a state view):
    //
    //     {
    //       "vorekEventObjectView": "<template: a VorekStateInputEventObjectView>",
    //       "partTypeConfigs": {"Idle": {"EyeBall": {"MaximumObjectsAtTime": 2,
    //                                    "MinimumCrossSpriteTime": 1, "MaximumCrossSpriteTime": 3}}},
    //       "animationsList": [
    //         {"Name": "Idle", "Config": {"Name": "Idle",           (the pair's name when left out)
    //           "animationPartsList": [{"BodyPart": "Head", "PartConfigs": [
    //             {"id": 3, "minimumTime": 4, "maximumTime": 8, "minimumAngle": -5, "maximumAngle": 5}]}]}}
    //       ],
    //       "bodyPartConfigsList": [
    //         {"Key": 1, "Value": {
    //           "childConfigsList": [{"Key": 2, "Value": [<BodyPartData>, ...]}],
    //           "Data": <BodyPartData>, "View": "<template: a BodyPartView>",
    //           "CrossSpritesCount": 0, "PartType": "Root", "IsChildsContainer": true}}
    //       ],
    //       "ChildPartTypesCached": {"1": ["Body"]}
    //     }
    //
    // <BodyPartData>: {"DefaultPosition": [x, y, z], "DefaultRotation": [x, y, z],
    // "DefaultScale": [x, y, z] (1, 1, 1 when left out), "SpriteFlipSpriteX": false,
    // "SpriteFlipSpriteY": false, "SpriteOrderInLayer": 0}.
    static std::shared_ptr<BodyPartsConfig> Read(const nlohmann::ordered_json& asset,
                                                 const std::filesystem::path& file,
                                                 const ViewTemplates* templates);
};

} // namespace Vorek::Configs
