#pragma once

// The code-built templates of the syllable game's views, registered under their
// sample paths: "SyllableGame/Syllable" (a touchable text with its crossout, hidden)
// and "SyllableGame/SyllableFullText" (the won word).

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views::Syllable {

struct SyllableViewTemplates {
    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::Syllable
