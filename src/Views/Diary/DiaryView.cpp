/*
 * Shows the notes of a game entity's diary page by page, with the number of the current note kept
 * on the entity. A turn of the scroll goes through OnPageChange into the entity's component and
 * comes back by OnDiaryCurrentNote, where ShowPage rebuilds the strip of dots, the title, the date
 * and up to three bodies. RegisterListeners must run before any of this, since the entity it
 * stores in listened_ is the source of the notes. Dots come from a local pool and bodies from the
 * shared pool manager, and both go back when the view is released.
 */
#include "Views/Diary/DiaryView.h"

#include "Configs/Configs.h"
#include "Configs/UI/DiaryConfig.h"
#include "Contexts/Contexts.h"
#include "Extentions/ReactionExtentions.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"
#include "Platform/Core/DateTimeText.h"
#include "Platform/Core/RegexText.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollConflictManager.h"
#include "Platform/UI/ScrollRect.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Localization/ILocalization.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/Settings.h"
#include "Views/UIInputHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Vorek::Views::Diary {

using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

// ---- DiaryScrollView ----------------------------------------------------------------

void DiaryScrollView::Init()
{
    // Without a sample or a root no pool is made, and SetItem then does nothing.
    if (pointSample == nullptr || pointsPoolRoot == nullptr) return;
    pointsPool = std::make_unique<Services::Pool::LocalPool<DiaryScrollViewPoint>>(pointsPoolSamples, *pointsPoolRoot,
                                                                                   *pointSample);
    // From here on the list holds only dots pulled from this pool, because ReturnDots pushes every
    // entry back into it.
    items.clear();
}

void DiaryScrollView::ReturnDots()
{
    // Sends the next SetItem down its rebuilding branch, even if the number of dots turns out the
    // same.
    shownCurrent_ = -1;
    if (pointsPool)
        for (DiaryScrollViewPoint* dot : items) pointsPool->PushItem(*dot);
    items.clear();
}

void DiaryScrollView::Deinit()
{
    ReturnDots();
    // The slide is registered under this strip as its id; killing it keeps a released strip's
    // content from moving on.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

// Falls linearly from 1 at the current dot to 0.2 at four places away, alike on both sides. With
// current 10, dot 10 gives 1.0, dots 9 and 11 give 0.8, dots 8 and 12 give 0.6, and dots 6 and 14
// or farther give 0.2.
float DiaryScrollView::DotScale(int index, int current)
{
    const float t = index <= current ? std::clamp(static_cast<float>(index - (current - 4)) / 4.0f, 0.0f, 1.0f)
                                     : std::clamp(static_cast<float>((current + 4) - index) / 4.0f, 0.0f, 1.0f);
    return 0.2f + 0.8f * t;
}

void DiaryScrollView::SetItem(int current, int max)
{
    if (!pointsPool) return;
    const auto look = [current](DiaryScrollViewPoint& dot, int i) {
        const float scale = DotScale(i, current);
        dot.transform().localScale({scale, scale, scale});
        if (dot.image != nullptr) dot.image->alpha(i == current ? 1.0f : 0.5f);
    };
    // `max` is the last index, so an empty diary passes -1, which makes a count of 0 and leaves
    // the strip without dots.
    const int count = max + 1;
    if (static_cast<int>(items.size()) == count && shownCurrent_ >= 0) {
        // The same dots: only those near the old and the new current dot change their
        // look (every dot four or more places away is at 0.2 and half alpha).
        const int from = std::max(0, std::min(shownCurrent_, current) - 4);
        // Both ends are clamped to the existing dots. Going from dot 5 to dot 6 with max 20
        // touches dots 1 to 10; going from 3 to 15 touches 0 to 19.
        const int to = std::min(max, std::max(shownCurrent_, current) + 4);
        for (int i = from; i <= to; ++i) look(*items[static_cast<std::size_t>(i)], i);
    } else {
        ReturnDots();
        for (int i = 0; i <= max; ++i) {
            DiaryScrollViewPoint& dot = pointsPool->GetItem();
            // The parent is set before the look, as the scale is local to that parent.
            dot.transform().SetParent(pointsRoot, false);
            dot.sceneObject().SetActive(true);
            look(dot, i);
            items.push_back(&dot);
        }
    }
    shownCurrent_ = current;
    // Keeps the division below from dividing by zero. With 14 dots to a page, dot 13 is on page 0
    // and dot 14 on page 1.
    const int perPage = std::max(1, visibleItemsCount);
    // `max` is an index, so max 13 means 14 dots, which still fit one page of 14; the strip then
    // rests at 0.
    SetPage(current / perPage, max < visibleItemsCount);
}

// Page 0 puts the content at `a`, each further page moves it 480 to the left, and -a is the
// farthest it goes. With 30 dots a is 360, so page 0 goes to 360, page 1 to -120, and page 2 would
// go to -600 but stops at -360.
void DiaryScrollView::SetPage(int page, bool onlyOnePage)
{
    const float a = 20.0f * static_cast<float>(items.size()) - 240.0f;
    targetX_ = onlyOnePage ? 0.0f : std::max(a - 480.0f * static_cast<float>(page), -a);
    if (scroll == nullptr || scroll->content == nullptr) return;
    Platform::Engine::Transform* content = &scroll->content->transform();
    // Without a tween manager the content jumps straight to the target, so the end position is the
    // same either way.
    if (!TweenManager::HasCurrent()) {
        const Vector3 at = content->localPosition();
        content->localPosition({targetX_, at.y, at.z});
        return;
    }
    TweenManager& tweens = TweenManager::Current();
    // Ends a slide still under way, so that two tweens do not pull the same content to different
    // targets.
    tweens.Kill(this);
    tweens.To([content] { return content->localPosition().x; },
              [content](float x) {
                  // Only x is animated; y and z are read afresh at each step, so changes made to
                  // them during the slide survive.
                  const Vector3 at = content->localPosition();
                  content->localPosition({x, at.y, at.z});
              },
              targetX_, changePositionTime)
        .SetId(this)
        .SetLink(*this);
}

// ---- DiaryNoteBody ------------------------------------------------------------------

Platform::UI::RectTransform* DiaryNoteBody::RectTransform() const
{
    return sceneObject().GetPart<Platform::UI::RectTransform>();
}

void DiaryNoteBody::Init(Platform::UI::ScrollRect* parentScrollRect, const std::string& text,
                         ::InputSystem::IInputEventObject* inputObj, Services::UITextHud::IInputUIElement* uiElement)
{
    // The body scrolls inside the horizontal pages, so its conflict manager has to know which
    // outer scroll it shares gestures with.
    if (_scrollrectConflictManager != nullptr) _scrollrectConflictManager->parentScrollRect = parentScrollRect;
    if (BodyText != nullptr) {
        BodyText->richText(true);
        // A text with a broken escape shows as it is written.
        std::string shown = text;
        // If Unescape throws, the assignment never happens and `shown` still holds the raw text;
        // the fault is logged and the page is still built.
        try {
            shown = Platform::Core::Regex::Unescape(text);
        } catch (const std::exception& error) {
            Platform::Engine::Debug::LogError("Diary note body cannot be unescaped: " + std::string(error.what()));
        }
        BodyText->text(shown);
    }
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(inputObj, uiElement);
    // A pooled body may still be scrolled to where its previous note was left, so the position is
    // set anew for each text.
    if (scrollRect != nullptr) scrollRect->verticalNormalizedPosition(1.0f);
}

// Sets the alpha in both cases, because a reused body may still be dimmed from the note it showed
// before.
void DiaryNoteBody::IsReaded(bool read)
{
    if (BodyText != nullptr) BodyText->alpha(read ? ReadAlpha : 1.0f);
}

// ---- DiaryView ------------------------------------------------------------------------

void DiaryView::Inject(::Contexts& contextsIn)
{
    // Each service is taken only if it is present. A missing one leaves its member as it was,
    // which is why the other methods test these pointers before use.
    contexts = &contextsIn;
    ServicesContext& services = *contextsIn.services;
    if (services.hasLocalization()) localization = services.localization().Value;
    if (services.hasPool()) poolManager = services.pool().Value;
    if (services.hasEngineMainCamera()) mainCamera = services.engineMainCamera().Value;
    if (services.hasConfigsService() && services.configsService().Value)
        diaryConfig = services.configsService().Value->DiaryConfig;
}

void DiaryView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(this, this);
    if (VorekButton != nullptr) {
        // A pooled view can be initialised more than once; clearing the old actions first keeps
        // one click from running Close several times.
        VorekButton->RemoveAllOnClick();
        VorekButton->AddOnClick([this] { Close(); });
    }
    if (scrollSnap != nullptr) {
        scrollSnap->Init();
        // The token of the previous subscription is dropped first, so a page turn reaches
        // OnPageChange once. A token of -1 means nothing has been subscribed yet.
        if (pageChangeToken_ >= 0) scrollSnap->onPageChange.Remove(pageChangeToken_);
        pageChangeToken_ = scrollSnap->onPageChange.Add([this](int page) { OnPageChange(page); });
    }
    if (mainCanvas != nullptr) mainCanvas->worldCamera = mainCamera ? &mainCamera->Camera() : nullptr;
    if (scrollView != nullptr) scrollView->Init();
}

void DiaryView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    ReturnBodies();
    if (scrollView != nullptr) scrollView->Deinit();
    // No page has this number, so after reuse even page 0 counts as a change in OnPageChange.
    currentPage = -1;
}

void DiaryView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (scrollSnap != nullptr) scrollSnap->Init();
    // The width depends on the number of notes, which is read from the bound entity, so this has
    // to follow the base binding and come before a page is chosen.
    SizeContent();
    // The page the binding showed could not be chosen before the pages existed.
    ::GameEntity* const diary = listened_.Get();
    if (diary != nullptr && diary->hasDiaryCurrentNote() && scrollSnap != nullptr &&
        scrollSnap->CurrentPage() != diary->diaryCurrentNote().CurrentNode)
        scrollSnap->ChangePage(diary->diaryCurrentNote().CurrentNode);
}

// A missing entity, diary or list counts as 0 notes, so callers need no checks of their own.
int DiaryView::NoteCount() const
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr || !entity->hasDiary() || !entity->diary().Notes) return 0;
    return static_cast<int>(entity->diary().Notes->size());
}

void DiaryView::SizeContent()
{
    ::GameEntity* const entity = listened_.Get();
    const int count = NoteCount();
    if (horizontalScroll != nullptr && horizontalScroll->content != nullptr) {
        // One viewport width per note: 3 notes in a view 1000 wide make the content 3000 wide.
        // Without a diary component it stays one page wide. The height is kept.
        const float page = horizontalScroll->viewSize().x;
        const bool hasDiary = entity != nullptr && entity->hasDiary();
        horizontalScroll->content->sizeDelta(
            {page * static_cast<float>(hasDiary ? count : 1), horizontalScroll->content->sizeDelta().y});
    }
    if (scrollSnap != nullptr) scrollSnap->SetActivePages(count);
}

void DiaryView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Thrown before anything is stored or subscribed, so a wrong entity leaves the view unchanged.
    if (game == nullptr) throw std::invalid_argument("DiaryView: the view listens to a game entity only.");
    listened_.Set(*game);
    game->AddDiaryCurrentNoteListener(this);
    game->AddOrderInLayerListener(this);
}

void DiaryView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // The entity is fetched before the reset, since it is still needed to take the listeners off.
    // The tracked entity is used rather than the argument.
    listened_.Reset();
    if (entity == nullptr) return;
    if (entity->hasDiaryCurrentNoteListener()) entity->RemoveDiaryCurrentNoteListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

// Replays the values the entity already has, so the view does not wait for the next change to show
// them.
void DiaryView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    if (entity->hasDiaryCurrentNote()) OnDiaryCurrentNote(*entity, entity->diaryCurrentNote().CurrentNode);
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void DiaryView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (mainCanvas != nullptr) mainCanvas->sortingOrder = value;
}

void DiaryView::OnDiaryCurrentNote(::GameEntity&, int currentNode)
{
    ShowPage(currentNode);
    // When the change came from the scroll itself, it already stands on this page, and the
    // comparison avoids turning it again.
    if (scrollSnap != nullptr && scrollSnap->CurrentPage() != currentNode) scrollSnap->ChangePage(currentNode);
}

void DiaryView::OnPageChange(int page)
{
    if (page == currentPage) return;
    // Stored before the component is replaced, so a repeated report of the same page during that
    // call ends at the check above.
    currentPage = page;
    if (::GameEntity* const entity = listened_.Get()) entity->ReplaceDiaryCurrentNote(page);
}

void DiaryView::ReturnBodies()
{
    for (DiaryNoteBody* body : viewedNotes)
        if (poolManager && body != nullptr) poolManager->Push(*body);
    viewedNotes.clear();
}

void DiaryView::ShowPage(int page)
{
    ReturnBodies();
    const int count = NoteCount();
    // Comes before the range check, so the strip is updated even when there is no note to show; an
    // empty diary passes -1 as the last index.
    if (scrollView != nullptr) scrollView->SetItem(page, count - 1);
    if (page < 0 || page >= count) return;
    const auto& notes = *listened_.Get()->diary().Notes;
    ::DiaryNoteRDM* note = notes[static_cast<std::size_t>(page)].get();
    if (note == nullptr) return;
    // Counted before the bodies are loaded, and once per call, even for the same page again. On
    // the first showing the count is 1 and the text stays at full alpha; from the second on it is
    // 2 or more and LoadBody dims it.
    ++note->ViewsCount;
    const std::shared_ptr<Configs::DiaryNoteConfig> config = diaryConfig ? diaryConfig->GetNote(note->NoteId) : nullptr;
    const ::Vorek::Language language = ::Vorek::Settings::Language();
    if (TitleText != nullptr)
        TitleText->text(config && localization ? localization->Get(config->TitleKey, language) : std::string());
    // Every language other than Russian gets the English date form.
    if (DateText != nullptr)
        DateText->text(Platform::Core::GeneralDateLongTime(note->NoteDate, language == ::Vorek::Language::Russian
                                                                               ? Platform::Core::DateCulture::Russian
                                                                               : Platform::Core::DateCulture::English));
    LoadBody(page, count);
    // Neighbours are loaded so that a swipe uncovers a finished page. The first and last notes
    // have one neighbour, a single note none. Their view counts do not change here.
    if (page < count - 1) LoadBody(page + 1, count);
    if (page > 0) LoadBody(page - 1, count);
}

// Expects a tracked entity with a diary and an index from 0 to count - 1, as ShowPage ensures. The
// config checks come before the pull, so no body is taken from the pool and then left out of
// viewedNotes.
void DiaryView::LoadBody(int index, int count)
{
    const auto& notes = *listened_.Get()->diary().Notes;
    const ::DiaryNoteRDM* note = notes[static_cast<std::size_t>(index)].get();
    if (note == nullptr || !diaryConfig || !diaryConfig->diaryViewNoteBodyView || !poolManager) return;
    const std::shared_ptr<Configs::DiaryNoteConfig> config = diaryConfig->GetNote(note->NoteId);
    if (!config) return;
    DiaryNoteBody* body = poolManager->Pull<DiaryNoteBody>(*diaryConfig->diaryViewNoteBodyView);
    if (body == nullptr) return;
    viewedNotes.push_back(body);
    body->sceneObject().SetActive(true);
    const float width = horizontalScroll != nullptr ? horizontalScroll->viewSize().x : 0.0f;
    const float height = horizontalScroll != nullptr ? horizontalScroll->viewSize().y : 0.0f;
    if (Platform::UI::RectTransform* rect = body->RectTransform()) rect->sizeDelta({width, height});
    body->transform().SetParent(contentPanel, false);
    body->transform().localScale({1.0f, 1.0f, 1.0f});
    const float content = width * static_cast<float>(count);
    // Places the page's centre relative to the middle of the content. With width 1000 and 3 notes,
    // indexes 0, 1 and 2 land at -1000, 0 and 1000.
    body->transform().localPosition({width * static_cast<float>(index) + width / 2.0f - content / 2.0f, 0.0f, 0.0f});
    body->Init(horizontalScroll, localization ? localization->Get(config->BodyKey, ::Vorek::Settings::Language()) : "",
               this, this);
    body->IsReaded(note->ViewsCount > 1);
}

void DiaryView::Close()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    // The view does not hide itself; it only flags the command on the entity.
    entity->isCloseDiaryCommand(true);
    ::Extentions::ReactionExtentions::CleanReactionEvents(*entity);
}

ComponentListeners::IViewController* DiaryView::GetViewController() const
{
    return const_cast<DiaryView*>(this)->View();
}

int DiaryView::Depth() const { return targetImage != nullptr ? targetImage->depth : 0; }

} // namespace Vorek::Views::Diary
