#pragma once

// The rate-us dialog: a grade page (a row of grade buttons and a submit button) and a
// comment form, over a dissolving fog. A grade of 4 or more opens the store page and
// leaves the dialog on screen until the game goes to the background; a lower grade
// turns the dialog to its comment form, whose text goes to the feedback chat. Either
// way the dialog ends with RateUsEvent for the story.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "Platform/Ecs/Event.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/ValueTypes.h"
#include "Views/Grades/IBotRequestsInjectable.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <string>
#include <vector>

class Contexts;
class GameEntity;
class ILocalization;

namespace Vorek::Platform::Render {
class TextMesh;
}
namespace Vorek::Platform::UI {
class Button;
class Image;
class InputField;
}
namespace Vorek::Views {
class UIDisolveFogAnimationControl;
}

namespace Vorek::Views::Grades {

class BotRequests;

// What the comment form reads of its dialog.
class IRateUsViewData {
public:
    virtual ~IRateUsViewData() = default;
    virtual ::Contexts* RateUsContexts() const = 0;
    virtual ::GameEntity* ViewEntity() const = 0;
};

// A button with two looks, one shown at a time; it takes clicks only when active.
class SwitchButton : public Platform::Engine::ScenePart {
public:
    Platform::UI::Button* Button = nullptr;
    Platform::Render::TextMesh* btnTextActive = nullptr;
    Platform::Render::TextMesh* btnTextInactive = nullptr;
    Platform::Engine::SceneObject* inactive = nullptr;
    Platform::Engine::SceneObject* active = nullptr;

    void SetActive(bool on);
    bool isActive() const;
};

class Grade : public Platform::Engine::ScenePart {
public:
    Platform::UI::Button* Button = nullptr;
    Platform::UI::Image* ButtonImage = nullptr;
};

class GradeSelector : public Platform::Engine::ScenePart {
public:
    std::vector<Grades::Grade*> grades;
    bool hasGrade = false;
    int currentGrade = -1;
    Platform::Ecs::Event<> OnSelectorActive;
    Platform::Engine::Color activeColor{1.0f, 0.85f, 0.2f, 1.0f};
    Platform::Engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    // No grade; every button inactive-coloured and choosing its own grade.
    void Init();
    // Chooses grade `index` + 1: that button and those before it take the active colour.
    void SetGrade(int index);
    // The grade chosen, -1 when none.
    int Grade() const { return hasGrade ? currentGrade : -1; }
    // Collects the Grade parts below the selector, inactive ones included, in order.
    void OnValidate();
};

class GradesView : public Platform::Engine::ScenePart {
public:
    Platform::Render::TextMesh* text = nullptr;
    Platform::Render::TextMesh* buttonText = nullptr;
    Platform::Render::TextMesh* buttonText2 = nullptr;
    SwitchButton* button = nullptr;
    GradeSelector* selector = nullptr;
    Platform::Ecs::Event<int> OnGradeSubmit;
    std::shared_ptr<::ILocalization> localization;

    void Init(std::shared_ptr<::ILocalization> texts, const std::string& config);
};

class RateSubmitForm : public Platform::Engine::ScenePart {
public:
    Platform::Render::TextMesh* titleText = nullptr;
    Platform::Render::TextMesh* placeholderText = nullptr;
    Platform::Render::TextMesh* buttonText = nullptr;
    Platform::Render::TextMesh* buttonText2 = nullptr;
    SwitchButton* button = nullptr;
    Platform::UI::InputField* inputValue = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::Ecs::Event<const std::string&> OnSubmitMessage;
    std::shared_ptr<::ILocalization> localization;
    IRateUsViewData* rateUsViewData = nullptr;

    void Init(std::shared_ptr<::ILocalization> texts, const std::string& config, IRateUsViewData& data);
    void OnSubmitAction();
    void OnCloseButtonAction();

private:
    int EntityGrade() const;
    void SendMetric(bool isComment) const;
};

class RateUsView : public ComponentListeners::EntityViewPoolObj,
                   public ::IUpdateViewEventListener,
                   public IRateUsViewData,
                   public IContextsInjectable,
                   public IBotRequestsInjectable {
public:
    static constexpr float kFogTime = 1.5f;

    GradesView* gradesView = nullptr;
    RateSubmitForm* rateSubmitForm = nullptr;
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::ILocalization> localization;
    UIDisolveFogAnimationControl* disolveFogAnimationControl = nullptr;
    std::shared_ptr<BotRequests> bot;

    void Inject(::Contexts& injected) override;
    void InjectBot(std::shared_ptr<BotRequests> injected) override { bot = std::move(injected); }

    ::Contexts* RateUsContexts() const override { return contexts; }
    ::GameEntity* ViewEntity() const override;

    void BindPullObjComponentsToEntity(::GameEntity* entity) override;
    void UnbindPullObjComponentsToEntity() override;
    void OnViewLoadedAndInitialized() override;
    void UninitPoolObj() override;

    // Shows the page of the entity's RateUsState.
    void OnUpdateViewEvent(::GameEntity& entity) override;
    void OnGradeSubmitted(int grade);
    void OnCommentSubmitted(const std::string& text);

    // The store page for this platform: the Android one on Android, the other elsewhere.
    std::string StoreUrl() const;

private:
    ComponentListeners::TrackedEntity<::GameEntity> entity_;
    Platform::Ecs::Event<int>::Token gradeToken_ = 0;
    Platform::Ecs::Event<const std::string&>::Token commentToken_ = 0;
    bool subscribed_ = false;
};

} // namespace Vorek::Views::Grades
