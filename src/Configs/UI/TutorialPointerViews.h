#pragma once

// The templates of the tutorial pointers, read from TutorialPointerViews.json:
//
//     {"Views": {"TapGesture": "TapHandWidget", "TapFeedBack": "TapFeedbackWidget"},
//      "SessionEndedMarkerView": "SessionEndedMarker",
//      "TutorialClips": {"Tap": "TapPointerClip"}}
//
// "Views" names, by pointer kind, the widget template (a TutorialPointerView) a
// pointer or feedback entity of that kind is given; "SessionEndedMarkerView" the
// template of the session-ended marker (a SessionEndedMarkerView); "TutorialClips",
// by inscription hint kind, the template of a TutorialPointerClip. Every field may be
// left out: a kind without a template gets no view. An unknown kind, a name no
// template has and a template of another class are ContentErrors naming the file and
// the field.

#include "Components/FieldTypes.h"
#include "Configs/SerializedAsset.h"
#include "Platform/Core/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

namespace Vorek::Services::UITutorialPointers {
class TutorialPointerView;
class TutorialPointerClip;
} // namespace Vorek::Services::UITutorialPointers

namespace Vorek::Views {
class SessionEndedMarkerView;
}

namespace Vorek::Configs {

class ViewTemplates;

class TutorialPointerViews : public SerializedAsset {
public:
    // In the file's order.
    Platform::Core::OrderedMap<::PointerType, std::shared_ptr<Services::UITutorialPointers::TutorialPointerView>>
        Views;
    // Null when the file names none.
    std::shared_ptr<::Vorek::Views::SessionEndedMarkerView> SessionEndedMarkerView;
    Platform::Core::OrderedMap<::TutorialGraffitiPointerType,
                               std::shared_ptr<Services::UITutorialPointers::TutorialPointerClip>>
        TutorialClips;

    // The widget template of `type`; null when there is none.
    std::shared_ptr<Services::UITutorialPointers::TutorialPointerView> FindView(::PointerType type) const;

    // Reads the asset from `file`, resolving the names in `templates` (which may be
    // null: then no name resolves).
    static std::shared_ptr<TutorialPointerViews> Read(const nlohmann::ordered_json& asset,
                                                      const std::filesystem::path& file,
                                                      const ViewTemplates* templates);
};

} // namespace Vorek::Configs
