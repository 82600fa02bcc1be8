/*
 * Builds the object trees of the two syllable views in code and registers each builder under its
 * path. A builder gives the root a layout rectangle and the view part, hangs a text child under it
 * and stores the text in the view. The touch forwarder goes on the text's object, so view.text has
 * to be set first; it stays unbound until the view's InitPoolObj calls Init on it.
 */
#include "Views/Syllable/SyllableViewTemplates.h"

#include "Configs/Views/ViewTemplates.h"
#include "Constants.h"
#include "Platform/Engine/Objects.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/UI/RectTransform.h"
#include "Services/UITextHud/CrossoutAnimation.h"
#include "Views/Syllable/SyllableViews.h"
#include "Views/UIInputHandler.h"

#include <string>

namespace Vorek::Views::Syllable {

using Platform::Engine::SceneObject;

namespace {

Platform::Text::TextComponent& AddText(SceneObject& root)
{
    SceneObject& object = Platform::Engine::Objects().CreateChild(root.transform(), "Text");
    object.AddPart<Platform::UI::RectTransform>().sizeDelta({120.0f, 80.0f});
    auto& text = object.AddPart<Platform::Text::TextComponent>();
    text.horizontalAlignment(Platform::Text::HorizontalAlignment::Center);
    text.verticalAlignment(Platform::Text::VerticalAlignment::Middle);
    text.depth = 5;
    return text;
}

// A touch on the text is a touch on the view (which binds the forwarder).
void ForwardTouches(SyllableViewBase& view) { view.text->sceneObject().AddPart<UIInputHandler>(); }

void BuildSyllable(SceneObject& root)
{
    root.AddPart<Platform::UI::RectTransform>();
    auto& view = root.AddPart<Views::Syllable::Syllable>();
    view.text = &AddText(root);
    ForwardTouches(view);
    // The stroke hangs under the text, not under the root, so it follows the text while the shake
    // moves it.
    SceneObject& crossout = Platform::Engine::Objects().CreateChild(view.text->transform(), "Crossout");
    crossout.AddPart<Platform::UI::RectTransform>().sizeDelta({120.0f, 80.0f});
    view.crossoutAnimation = &crossout.AddPart<Services::UITextHud::CrossoutAnimation>();
    // Starts hidden; CrossoutShakeAnimation shows it and hides it again on completion.
    crossout.SetActive(false);
}

void BuildFullText(SceneObject& root)
{
    root.AddPart<Platform::UI::RectTransform>();
    auto& view = root.AddPart<SyllableGameView>();
    view.text = &AddText(root);
    // A starting size for a whole word; OnMeshProSize overwrites it when the entity carries a
    // size.
    view.text->rectSize({900.0f, 160.0f});
    ForwardTouches(view);
}

} // namespace

void SyllableViewTemplates::Register(Configs::ViewTemplates& templates)
{
    templates.Register(std::string(Constants::Views::SyllablePath), &BuildSyllable);
    templates.Register(std::string(Constants::Views::SyllableFullTextPath), &BuildFullText);
}

} // namespace Vorek::Views::Syllable
