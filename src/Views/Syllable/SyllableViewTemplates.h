#pragma once

// The code-built templates of the syllable game's views, registered under their
// sample paths: "SyllableGame/Syllable" (a touchable text with its crossout, hidden)
// and "SyllableGame/SyllableFullText" (the won word). Each text forwards its touches
// to its view.

#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views::Syllable {

struct SyllableViewTemplates {
    // The id of the UI container the views go under.
    static constexpr std::string_view ContainerId = "SyllableGame";

    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::Syllable
