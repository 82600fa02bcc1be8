// The touch-feedback rig's content: the clips, the widget templates and the pointer
// views configuration, read as the game reads them.

#include "Services/UITutorialPointers/FeedbackWidgetsRig.h"

#include "Configs/UI/TutorialPointerViews.h"
#include "Platform/Clips/ClipCatalogue.h"
#include "Platform/Core/Json.h"
#include "Services/UITutorialPointers/FeedbackViewTemplates.h"

namespace Vorek::Testing {

nlohmann::ordered_json FeedbackWidgetsRig::Clips()
{
    // Each clip gets two frames at ten a second, so one run through it takes 0.2 seconds; frame
    // lengths in a test can be chosen against that number.
    nlohmann::ordered_json clips = nlohmann::ordered_json::object();
    for (const char* name : {"TapCommon", "TapFast", "TapSlow", "SwipeCommon", "SwipeFast", "SwipeSlow",
                             "RubCommon", "RubDust", "RubFast", "RubSlow"})
        clips[name] = {{"FrameCount", 2}, {"FrameRate", 10}};
    return {{"Clips", clips}};
}

nlohmann::ordered_json FeedbackWidgetsRig::Templates()
{
    // The clip names used here are the ones Clips() defines, so a renamed clip has to change in
    // both. Rub gives its clips as arrays, with two under Common, and sets a LayerOrder.
    return nlohmann::ordered_json::parse(R"({"Templates": {
        "Tap": {"View": "TapFeedback", "Common": "TapCommon", "Fast": "TapFast", "Slow": "TapSlow"},
        "Swipe": {"View": "SwipeFeedback", "Common": "SwipeCommon", "Fast": "SwipeFast", "Slow": "SwipeSlow"},
        "Rub": {"View": "RubFeedback", "Common": ["RubCommon", "RubDust"], "Fast": ["RubFast"],
                "Slow": ["RubSlow"], "LayerOrder": 3}}})");
}

void FeedbackWidgetsRig::ReadContent()
{
    // The order of the three steps matters: the templates are built from the clips, and the views
    // are read against the filled templates, which Read gets by address.
    const auto clips = Platform::Clips::ClipCatalogue::Read(Clips(), "Clips.json");
    Services::UITutorialPointers::FeedbackViewTemplates::Register(Templates(), "FeedbackViews.json", clips,
                                                                  templates);
    views = Configs::TutorialPointerViews::Read(
        nlohmann::ordered_json::parse(
            R"({"Views": {"TapFeedBack": "Tap", "SwipeFeedback": "Swipe", "RubFeedback": "Rub"}})"),
        "TutorialPointerViews.json", &templates);
}

} // namespace Vorek::Testing
