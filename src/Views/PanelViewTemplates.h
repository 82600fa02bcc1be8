#pragma once

// The code-built templates of the full-screen panels, registered by name for the
// content to name: "QuestionView" (a question with its cloud and the two answers),
// "DiaryView" and "DiaryNoteBody" (the diary and one note's body), "GalleryView" and
// "GalleryObject" (the gallery and one of its pages). Each has its own canvas and UI
// caster; every graphic below a view forwards its touches to the view.
//
// The panels are laid out for a 1080 x 1920 screen. The question's answers and its
// cloud stand in world units around the view's origin (yes at (-1.5, -2.5), no at
// (1.5, -2.5), the cloud's home at (0, -4)); the pages are 1080 x 1400.

#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views {

// The ids of the UI containers the game makes for the panels.
struct PanelContainers {
    static constexpr std::string_view Questions = "Questions";
    static constexpr std::string_view Gallery = "Gallery";
};

struct PanelViewTemplates {
    static constexpr std::string_view QuestionView = "QuestionView";
    static constexpr std::string_view DiaryView = "DiaryView";
    static constexpr std::string_view DiaryNoteBody = "DiaryNoteBody";
    static constexpr std::string_view GalleryView = "GalleryView";
    static constexpr std::string_view GalleryObject = "GalleryObject";

    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views
