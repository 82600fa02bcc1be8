#pragma once

namespace Vorek::Configs {

// The base of every configuration asset: an object authored ahead of time, loaded
// from the content folder when the game starts and read-only while it runs.
class SerializedAsset {
public:
    virtual ~SerializedAsset() = default;

protected:
    SerializedAsset() = default;
    SerializedAsset(const SerializedAsset&) = default;
    SerializedAsset& operator=(const SerializedAsset&) = default;
};

} // namespace Vorek::Configs
