/*
 * Runs the rate-us dialog: a grade page, then a comment page for low grades or the store page for
 * high ones. Clicks go from the buttons to the page, which raises OnGradeSubmit or
 * OnSubmitMessage, and RateUsView answers by changing the entity, sending the feedback or opening
 * the store. The page to show is read from the entity's RateUsState, not kept in the view. The
 * view is pooled, so its setup may run many times and replaces earlier handlers instead of adding
 * to them.
 */
#include "Views/Grades/RateUsView.h"

#include "Calculations/CalculationsContext.h"
#include "Configs/Localization/Localization.h"
#include "Contexts/Contexts.h"
#include "Extentions/CalculationsExtensions.h"
#include "Game/GameEntity.h"
#include "Logic/LogicCommandsExecutor/GameLogicCommandsExecutor.h"
#include "Metrics/Events/AppMetricEvents.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Services/Localization/ILocalization.h"
#include "Services/ServicesContext.h"
#include "Services/Settings.h"
#include "Systems/ApplicationPauseSystems/SendRateUsEventObserver.h"
#include "Views/Grades/BotRequests.h"
#include "Views/Overlays/UIDisolveFogAnimationControl.h"

#include <utility>

namespace Vorek::Views::Grades {

namespace {

using Keys = Configs::Localization::RateUsLocalization;

// Without a mesh or a localization nothing is changed, and the mesh keeps the text it has.
void SetText(Platform::Render::TextMesh* mesh, const std::shared_ptr<::ILocalization>& texts,
             const std::string& config, std::string_view slot)
{
    if (mesh == nullptr || texts == nullptr) return;
    mesh->text = texts->Get(Keys::GetKey(config, slot), ::Vorek::Settings::Language());
}

void Show(Platform::Engine::ScenePart* part, bool shown)
{
    if (part != nullptr && part->hasSceneObject()) part->sceneObject().SetActive(shown);
}

// Clears the button first, so that a repeated Init still gives one call per click. This drops
// every click handler on the button, whoever added it.
void Rebind(Platform::UI::Button* button, std::function<void()> action)
{
    if (button == nullptr) return;
    button->RemoveAllOnClick();
    button->AddOnClick(std::move(action));
}

void SendRateUsMetric(::Contexts* contexts, bool isGood, bool isComment, int rate)
{
    if (contexts == nullptr) return;
    Extentions::CalculationsExtensions::SendMetricEvent(
        *contexts->calculations, std::make_shared<Metrics::Events::RateUsMetricEvent>(isGood, isComment, rate));
}

} // namespace

// The button's interactable flag doubles as the stored state that isActive() reads back; the two
// objects are the looks for on and off, one shown at a time.
void SwitchButton::SetActive(bool on)
{
    if (Button != nullptr) Button->interactable = on;
    if (active != nullptr) active->SetActive(on);
    if (inactive != nullptr) inactive->SetActive(!on);
}

bool SwitchButton::isActive() const { return Button != nullptr && Button->interactable; }

// Back to no choice, without raising OnSelectorActive. An empty slot is skipped but still counts,
// so the grades after it keep their numbers. The handlers hold a bare pointer to the selector,
// which must outlive their use.
void GradeSelector::Init()
{
    hasGrade = false;
    currentGrade = -1;
    for (std::size_t index = 0; index < grades.size(); ++index) {
        Grades::Grade* grade = grades[index];
        if (grade == nullptr) continue;
        if (grade->ButtonImage != nullptr) grade->ButtonImage->color = inactiveColor;
        Rebind(grade->Button, [this, index] { SetGrade(static_cast<int>(index)); });
    }
}

void GradeSelector::SetGrade(int index)
{
    hasGrade = true;
    // Indexes start at 0, grades at 1: a click on index 3 gives grade 4 and colours slots 0 to 3
    // active, the rest inactive.
    currentGrade = index + 1;
    for (std::size_t at = 0; at < grades.size(); ++at) {
        if (grades[at] == nullptr || grades[at]->ButtonImage == nullptr) continue;
        grades[at]->ButtonImage->color = static_cast<int>(at) <= index ? activeColor : inactiveColor;
    }
    // Raised last, so that a listener already finds the new grade.
    OnSelectorActive();
}

void GradeSelector::OnValidate()
{
    // Refilled from the children, with inactive ones included. The order in which they are found
    // sets their grades.
    grades.clear();
    if (!hasSceneObject()) return;
    std::vector<Grades::Grade*> found;
    sceneObject().GetPartsInChildren(found, true);
    grades = std::move(found);
}

// Leaves the page hidden, for OnUpdateViewEvent to show, and its button off until a grade is
// picked.
void GradesView::Init(std::shared_ptr<::ILocalization> texts, const std::string& config)
{
    localization = std::move(texts);
    SetText(text, localization, config, Keys::RateUsGradeTitle);
    SetText(buttonText, localization, config, Keys::RateUsButton);
    SetText(buttonText2, localization, config, Keys::RateUsButton);
    Show(this, false);
    if (selector != nullptr) {
        selector->Init();
        // Cleared before adding, or each reuse of the view would leave one more listener.
        selector->OnSelectorActive.Clear();
        selector->OnSelectorActive.Add([this] {
            if (button != nullptr) button->SetActive(true);
        });
    }
    if (button != nullptr) {
        button->SetActive(false);
        // The grade is read at the click, not when the handler is bound. Without a selector it is
        // -1, which OnGradeSubmitted ignores.
        Rebind(button->Button, [this] { OnGradeSubmit(selector != nullptr ? selector->Grade() : -1); });
    }
}

void RateSubmitForm::Init(std::shared_ptr<::ILocalization> texts, const std::string& config, IRateUsViewData& data)
{
    localization = std::move(texts);
    // Kept as a plain pointer: data must outlive the form's use. RateUsView passes itself.
    rateUsViewData = &data;
    SetText(titleText, localization, config, Keys::RateUsSubmitTitle);
    SetText(placeholderText, localization, config, Keys::RateUsSubmitHint);
    SetText(buttonText, localization, config, Keys::RateUsButton);
    SetText(buttonText2, localization, config, Keys::RateUsButton);
    Show(this, false);
    if (button != nullptr) {
        button->SetActive(true);
        Rebind(button->Button, [this] { OnSubmitAction(); });
    }
    Rebind(closeButton, [this] { OnCloseButtonAction(); });
}

int RateSubmitForm::EntityGrade() const
{
    ::GameEntity* const entity = rateUsViewData != nullptr ? rateUsViewData->ViewEntity() : nullptr;
    // 0 stands for no grade, as real ones start at 1.
    return entity != nullptr && entity->hasRateUsUserGrade() ? entity->rateUsUserGrade().Grade : 0;
}

void RateSubmitForm::SendMetric(bool isComment) const
{
    // The first flag is fixed to false because this form follows a low grade; the good case is
    // sent from OnGradeSubmitted.
    SendRateUsMetric(rateUsViewData != nullptr ? rateUsViewData->RateUsContexts() : nullptr, false, isComment,
                     EntityGrade());
}

void RateSubmitForm::OnSubmitAction()
{
    SendMetric(true);
    const std::string typed = inputValue != nullptr ? inputValue->text() : std::string();
    // Empty text raises nothing, so the dialog waits on this page for a comment or for the close
    // button.
    if (!typed.empty()) OnSubmitMessage(typed);
}

void RateSubmitForm::OnCloseButtonAction()
{
    SendMetric(false);
    Show(this, false);
    // Unlike the submit button, closing raises the message even when it is empty:
    // OnCommentSubmitted then sends no feedback but still runs SendRateUsEvents. Text typed before
    // closing is sent as feedback.
    const std::string typed = inputValue != nullptr ? inputValue->text() : std::string();
    OnSubmitMessage(typed);
}

void RateUsView::Inject(::Contexts& injected)
{
    contexts = &injected;
    if (injected.services->hasLocalization()) localization = injected.services->localization().Value;
}

::GameEntity* RateUsView::ViewEntity() const { return entity_.Get(); }

void RateUsView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (entity == nullptr) return;
    entity_.Set(*entity);
    entity->AddUpdateViewEventListener(this);
}

void RateUsView::UnbindPullObjComponentsToEntity()
{
    EntityViewPoolObj::UnbindPullObjComponentsToEntity();
    ::GameEntity* const entity = entity_.Get();
    // The entity was fetched above because the tracker no longer gives it after the reset. The
    // check that follows covers an entity whose listener component is already gone.
    entity_.Reset();
    if (entity != nullptr && entity->hasUpdateViewEventListener()) entity->RemoveUpdateViewEventListener(this);
}

void RateUsView::UninitPoolObj()
{
    // Ends the tweens tied to this view before it goes back to the pool, so that none runs on into
    // its next use.
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
    EntityViewPoolObj::UninitPoolObj();
}

void RateUsView::OnViewLoadedAndInitialized()
{
    EntityViewPoolObj::OnViewLoadedAndInitialized();
    ::GameEntity* const entity = entity_.Get();
    const std::string config =
        entity != nullptr && entity->hasRateUsState() ? entity->rateUsState().LocalizationConfig : std::string();
    // Both pages are set up, and hidden, before the handlers are attached and before
    // OnUpdateViewEvent at the end shows one of them; an Init after that call would hide it again.
    if (gradesView != nullptr) gradesView->Init(localization, config);
    if (rateSubmitForm != nullptr) rateSubmitForm->Init(localization, config, *this);
    // A pooled view comes back for later dialogs: one handler each, whatever came before.
    if (subscribed_) {
        // Removed by token, so other listeners of these events stay. subscribed_ guards the first
        // run, when no token has been given out yet.
        if (gradesView != nullptr) gradesView->OnGradeSubmit.Remove(gradeToken_);
        if (rateSubmitForm != nullptr) rateSubmitForm->OnSubmitMessage.Remove(commentToken_);
    }
    if (gradesView != nullptr) gradeToken_ = gradesView->OnGradeSubmit.Add([this](int grade) { OnGradeSubmitted(grade); });
    if (rateSubmitForm != nullptr)
        commentToken_ =
            rateSubmitForm->OnSubmitMessage.Add([this](const std::string& text) { OnCommentSubmitted(text); });
    subscribed_ = true;
    // The page of the state the dialog is in (a saved dialog comes back on its page).
    if (entity != nullptr) OnUpdateViewEvent(*entity);
}

void RateUsView::OnUpdateViewEvent(::GameEntity& entity)
{
    if (Platform::Tween::TweenManager::HasCurrent()) Platform::Tween::TweenManager::Current().Kill(this);
    if (!entity.hasRateUsState()) return;
    // Each case sets both pages, so the result does not depend on which one was shown before. The
    // background animation is started with the grade page alone.
    switch (entity.rateUsState().State) {
    case ::RateUsState::GradeState:
        if (disolveFogAnimationControl != nullptr) disolveFogAnimationControl->StartBackgroundAnimation(kFogTime, true, this);
        Show(gradesView, true);
        Show(rateSubmitForm, false);
        break;
    case ::RateUsState::CommentState:
        Show(gradesView, false);
        Show(rateSubmitForm, true);
        break;
    }
}

// Empty when there is no bot object or the setting was refused. It does not ask enabled(), so the
// store page can open while bot requests are off.
std::string RateUsView::StoreUrl() const
{
    if (bot == nullptr) return {};
    return Platform::Engine::Application::platform() == Platform::Engine::RuntimePlatform::Android
               ? bot->settings().storeUrlAndroid
               : bot->settings().storeUrlOther;
}

void RateUsView::OnGradeSubmitted(int grade)
{
    ::GameEntity* const entity = entity_.Get();
    if (entity == nullptr || grade < 1) return;
    // Grades 1 to 3 lead to the comment page, 4 and up to the store: a 3 is stored as Bad and
    // switches the state, a 4 is stored as Good and leaves the state alone.
    if (grade <= 3) {
        // A copy, since ReplaceRateUsState replaces the component that holds the string.
        const std::string config = entity->hasRateUsState() ? entity->rateUsState().LocalizationConfig : std::string();
        entity->ReplaceRateUsState(::RateUsState::CommentState, config);
        entity->ReplaceRateUsUserGrade(::RateUsAnswerType::Bad, grade);
        OnUpdateViewEvent(*entity);
        return;
    }
    entity->ReplaceRateUsUserGrade(::RateUsAnswerType::Good, grade);
    // Set before OpenURL, because leaving for the store page can pause the game.
    entity->isApplicationPauseObserver(true);
    SendRateUsMetric(contexts, true, false, grade);
    const std::string url = StoreUrl();
    if (url.empty()) {
        Platform::Engine::Debug::LogError("No store page address: the store page is not opened.");
        return;
    }
    Platform::Engine::Application::OpenURL(url);
}

// The end of both ways out of the comment page. The feedback is handed over first, then
// SendRateUsEvents runs whether or not there was text, and without waiting for the bot's answer.
// With no entity bound, a late click does nothing.
void RateUsView::OnCommentSubmitted(const std::string& text)
{
    ::GameEntity* const entity = entity_.Get();
    if (entity == nullptr || contexts == nullptr) return;
    if (!text.empty()) {
        if (bot != nullptr)
            bot->SendFeedbackMessage(text);
        else
            Platform::Engine::Debug::LogError("No bot requests: the feedback is not sent.");
    }
    Systems::ApplicationPauseSystems::SendRateUsEventObserver::SendRateUsEvents(
        *entity, *contexts, Logic::LogicCommandIterator::IdentityHashCode(this));
}

} // namespace Vorek::Views::Grades
