#pragma once

// The rate-us dialog's view template, made in code and registered as "RateUsView".
//
// The root has a full-screen layout rectangle, its own canvas, a graphic caster and the
// RateUsView. Below it:
//   Background: the full-screen dissolving fog.
//   Grades (the grade page): Title, Selector with the five grade buttons Grade1..Grade5
//     (0.1..0.9 x 0.45..0.6, left to right), Submit (a switch button with its Active and
//     Inactive looks, each with a label).
//   Form (the comment form, hidden): Title, Input with its Placeholder, Submit (a switch
//     button as above) and Close (top right).

#include "Platform/Engine/SceneObject.h"

#include <string_view>

namespace Vorek::Configs {
class ViewTemplates;
}

namespace Vorek::Views::Grades {

class RateUsViewTemplates {
public:
    static constexpr std::string_view Template = "RateUsView";
    static constexpr int kGrades = 5;

    static void BuildRateUsView(Platform::Engine::SceneObject& root);
    static void Register(Configs::ViewTemplates& templates);
};

} // namespace Vorek::Views::Grades
