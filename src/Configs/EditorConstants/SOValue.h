#pragma once

// Constant assets that story nodes name ("@name") instead of writing a literal, so
// that one value can be shared and changed in one place.

#include "Configs/SerializedAsset.h"
#include "Platform/Engine/ValueTypes.h"
#include "Platform/Graph/GraphAsset.h"

#include <string>
#include <vector>
#include <utility>

namespace Vorek::Configs::EditorConstants {

// A named constant of type T.
template <class T>
class SOValue : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    using ValueType = T;

    SOValue() = default;
    explicit SOValue(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }

    T value{};
};

class StringSOValue : public SOValue<std::string> {
public:
    using SOValue::SOValue;
    // The editor's check when the asset is edited; the base keeps any value.
    virtual void OnValidate() {}
};

// Names an entity tag.
class TagConstant : public SOValue<std::string> {
public:
    using SOValue::SOValue;
};

// Names a plot condition parameter.
class PlotLogicConditionParam : public SOValue<std::string> {
public:
    using SOValue::SOValue;
};

// A time in seconds.
class TimerValueConstant : public SOValue<float> {
public:
    using SOValue::SOValue;
};

// The number of inscriptions of an interval pause.
class IntervalPauseInscriptionsCount : public SOValue<int> {
public:
    using SOValue::SOValue;
};

// The length of an interval pause, in seconds.
class IntervalPauseExistTime : public SOValue<float> {
public:
    using SOValue::SOValue;
};

// The localization keys an interval pause draws its inscriptions from.
class IntervalPauseInscriptionsPool : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    std::vector<std::string> Tags;
};

// Vorek's tag, which only ever reads "vorek".
class VorekEntityTagEditorConstant : public StringSOValue {
public:
    static constexpr const char* FixedValue = "vorek";
    VorekEntityTagEditorConstant() : StringSOValue(FixedValue) {}
    // A value other than "vorek" is put back to "vorek".
    void OnValidate() override
    {
        if (value != FixedValue) value = FixedValue;
    }
};

// The room state entity's tag, which only ever reads "RoomStateEntity".
class RoomStateTagEditorConstant : public StringSOValue {
public:
    static constexpr const char* FixedValue = "RoomStateEntity";
    RoomStateTagEditorConstant() : StringSOValue(FixedValue) {}
    void OnValidate() override
    {
        if (value != FixedValue) value = FixedValue;
    }
};

// A colour constant.
class ColorSOValue : public SerializedAsset, public Platform::Graph::GraphAsset {
public:
    const Platform::Engine::Color& Color() const { return color; }

    Platform::Engine::Color color{};
};

} // namespace Vorek::Configs::EditorConstants
