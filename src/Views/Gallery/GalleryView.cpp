/*
 * Shows the pictures of a game entity's gallery as horizontal pages, opened and closed by one
 * button. Toggle flips the state on the entity, and OnGalleryState answers by sizing the content,
 * filling the first page and switching the root on or off. A page turn stays within the view:
 * OnPageChange calls ShowPage, which rebuilds the page and its neighbours from pooled objects.
 * Pictures load asynchronously, so each GalleryObject numbers its requests and turns away a
 * picture that arrives after it has moved on.
 */
#include "Views/Gallery/GalleryView.h"

#include "Configs/Configs.h"
#include "Configs/UI/GalleryConfig.h"
#include "Contexts/Contexts.h"
#include "Extentions/ReactionExtentions.h"
#include "Game/GameEntity.h"
#include "Services/ServicesEntity.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/AspectRatioFitter.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PagingScrollView.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Services/Camera/IEngineCamera.h"
#include "Services/Pool/IPoolManager.h"
#include "Views/UIInputHandler.h"

#include <stdexcept>

namespace Vorek::Views::Gallery {

using Platform::Engine::Color;
using Platform::Engine::Vector2;

// ---- GalleryObject --------------------------------------------------------------------

Platform::UI::RectTransform* GalleryObject::RectTransform() const
{
    return sceneObject().GetPart<Platform::UI::RectTransform>();
}

void GalleryObject::Init(Platform::UI::ScrollRect*, ::InputSystem::IInputEventObject* inputObj,
                         Services::UITextHud::IInputUIElement* uiElement)
{
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(inputObj, uiElement);
}

void GalleryObject::SetImage(const std::string& path, Vector2 size)
{
    // The same path is already shown or on its way, so it is not requested twice.
    if (path == imagePath) return;
    imagePath = path;
    // The number identifies this request, since the path alone is not enough. If a picture is
    // requested as 1, unloaded (2) and requested again as 3, the first callback finds the same
    // path but 1 differs from 3, and it is turned away.
    const unsigned asked = ++shown_;
    // The page is plain black until the picture arrives, and stays so if there is no resource
    // manager.
    if (image != nullptr) image->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    if (!Platform::Resources::Resources::HasCurrent()) return;
    // Set before the request, so that a callback run within LoadAsync still leaves it false.
    loading_ = true;
    // The callback may outlive this object, and holding only a weak pointer does not keep the
    // object alive for the sake of a picture.
    std::weak_ptr<Platform::Engine::ScenePart> alive = weak_from_this();
    Platform::Resources::Resources::Current().LoadAsync(
        path, [alive, this, asked, path, size](const std::shared_ptr<Platform::Render::Sprite>& sprite) {
            // The expiry test has to come first: the other two read members through `this`, which
            // is valid only while the object lives.
            if (alive.expired() || asked != shown_ || imagePath != path) {
                // Late: the object shows another picture by now, or none.
                if (Platform::Resources::Resources::HasCurrent())
                    Platform::Resources::Resources::Current().UnloadAsset(sprite);
                return;
            }
            Loaded(sprite, size);
        });
}

void GalleryObject::Loaded(const std::shared_ptr<Platform::Render::Sprite>& sprite, Vector2 size)
{
    loading_ = false;
    // Kept even when there is no image to show it, because UnloadImage releases the picture
    // through this pointer.
    sprite_ = sprite;
    if (image == nullptr) return;
    image->sprite = sprite;
    // White replaces the black set while loading.
    image->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::UI::RectTransform* pictureRect = image->sceneObject().GetPart<Platform::UI::RectTransform>();
    if (pictureRect != nullptr) pictureRect->sizeDelta(size);
    if (aspectRationFitter != nullptr) {
        aspectRationFitter->aspectMode = Platform::UI::AspectRatioFitter::AspectMode::FitInParent;
        // Width over height, so a picture of 1600 by 800 gives 2.0.
        aspectRationFitter->aspectRatio = size.x / size.y;
        // The page's own size is the frame to fit into. LoadObject sets it before it asks for the
        // picture; without a rect the picture's size stands in.
        const Platform::UI::RectTransform* page = RectTransform();
        aspectRationFitter->Fit(page != nullptr ? page->sizeDelta() : size);
    }
}

// The image lets go of the sprite before the sprite is released. Clearing the path lets the same
// picture be requested again later, and raising the number makes a request still under way stale,
// so its callback hands the picture back itself.
void GalleryObject::UnloadImage()
{
    if (image != nullptr) image->sprite = nullptr;
    imagePath.clear();
    ++shown_;
    loading_ = false;
    if (sprite_ && Platform::Resources::Resources::HasCurrent())
        Platform::Resources::Resources::Current().UnloadAsset(sprite_);
    sprite_.reset();
}

// ---- GalleryView ----------------------------------------------------------------------

void GalleryView::Inject(::Contexts& contextsIn)
{
    contexts = &contextsIn;
    ServicesContext& services = *contextsIn.services;
    // A service that is absent leaves its member as it was; LoadObject then loads nothing if the
    // pool or the config is null.
    if (services.hasPool()) poolManager = services.pool().Value;
    if (services.hasEngineMainCamera()) mainCamera = services.engineMainCamera().Value;
    if (services.hasConfigsService() && services.configsService().Value)
        galleryConfig = services.configsService().Value->GalleryConfig;
}

void GalleryView::InitPoolObj()
{
    EntityViewPoolObj::InitPoolObj();
    for (UIInputHandler* handler : inputHandlers)
        if (handler != nullptr) handler->Init(this, this);
    if (galleryButton != nullptr) {
        // Initialisation can run again on a reused view. With two actions left on the button, one
        // click would toggle twice and change nothing.
        galleryButton->RemoveAllOnClick();
        galleryButton->AddOnClick([this] { Toggle(); });
    }
    if (scrollSnap != nullptr) {
        scrollSnap->Init();
        // Drops the earlier subscription, if there was one, so that a page turn is not reported
        // twice.
        if (pageChangeToken_ >= 0) scrollSnap->onPageChange.Remove(pageChangeToken_);
        pageChangeToken_ = scrollSnap->onPageChange.Add([this](int page) { OnPageChange(page); });
    }
    if (mainCanvas != nullptr) mainCanvas->worldCamera = mainCamera ? &mainCamera->Camera() : nullptr;
}

void GalleryView::UninitPoolObj()
{
    EntityViewPoolObj::UninitPoolObj();
    for (GalleryObject* page : viewedObjects)
        if (poolManager && page != nullptr) poolManager->Push(*page);
    viewedObjects.clear();
    // Makes the first page reported after reuse count as a change, page 0 included.
    currentPage = -1;
}

void GalleryView::BindPullObjComponentsToEntity(::GameEntity* entity)
{
    EntityViewPoolObj::BindPullObjComponentsToEntity(entity);
    if (scrollSnap != nullptr) scrollSnap->Init();
}

// Gives 0 when the entity, its gallery or the list is missing, which ShowPage treats as no page to
// load.
int GalleryView::ItemCount() const
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr || !entity->hasGallery() || !entity->gallery().Items) return 0;
    return static_cast<int>(entity->gallery().Items->size());
}

void GalleryView::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // The check comes before any subscription, so a failure leaves nothing to undo.
    if (game == nullptr) throw std::invalid_argument("GalleryView: the view listens to a game entity only.");
    listened_.Set(*game);
    game->AddGalleryStateListener(this);
    game->AddOrderInLayerListener(this);
}

void GalleryView::UnregisterListeners(Platform::Ecs::Entity&)
{
    ::GameEntity* const entity = listened_.Get();
    // The tracked entity is forgotten first, while the local pointer still serves to remove the
    // listeners; if the entity is gone there is nothing to remove.
    listened_.Reset();
    if (entity == nullptr) return;
    if (entity->hasGalleryStateListener()) entity->RemoveGalleryStateListener(this);
    if (entity->hasOrderInLayerListener()) entity->RemoveOrderInLayerListener(this);
}

// Applies the state and order the entity already holds, as the listeners report only later
// changes.
void GalleryView::UpdateListeners()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    if (entity->hasGalleryState()) OnGalleryState(*entity, entity->galleryState().IsOpened);
    if (entity->hasOrderInLayer())
        OnOrderInLayer(*entity, entity->orderInLayer().Value, entity->orderInLayer().DefaultValue);
}

void GalleryView::OnOrderInLayer(::GameEntity&, int value, int)
{
    if (mainCanvas != nullptr) mainCanvas->sortingOrder = value;
}

void GalleryView::Toggle()
{
    ::GameEntity* const entity = listened_.Get();
    if (entity == nullptr) return;
    // An entity without a state component counts as closed, so the first click opens the gallery.
    const bool opened = entity->hasGalleryState() && entity->galleryState().IsOpened;
    entity->ReplaceGalleryState(!opened);
    ::Extentions::ReactionExtentions::CleanReactionEvents(*entity);
}

void GalleryView::OnGalleryState(::GameEntity&, bool isOpened)
{
    if (isOpened) {
        // The width, the number of pages and the first pictures are prepared before the root is
        // activated below. Opening starts at page 0, wherever the gallery was closed.
        SizeContent();
        ShowPage(0);
        if (scrollSnap != nullptr) scrollSnap->ChangePage(0);
    }
    if (galleryRoot != nullptr) galleryRoot->sceneObject().SetActive(isOpened);
    // The image whose depth this view reports is enabled only while the gallery is open.
    if (targetImage != nullptr) targetImage->enabled = isOpened;
}

void GalleryView::SizeContent()
{
    ::GameEntity* const entity = listened_.Get();
    const int count = ItemCount();
    if (horizontalScroll != nullptr && horizontalScroll->content != nullptr) {
        const float page = horizontalScroll->viewSize().x;
        const bool hasGallery = entity != nullptr && entity->hasGallery();
        // The content is one view width per picture: 4 pictures at 800 make 3200. Without a
        // gallery component one page width remains.
        horizontalScroll->content->sizeDelta(
            {page * static_cast<float>(hasGallery ? count : 1), horizontalScroll->content->sizeDelta().y});
    }
    if (scrollSnap != nullptr) scrollSnap->SetActivePages(count);
}

void GalleryView::OnPageChange(int page)
{
    if (page == currentPage) return;
    // Stored before ChangePage is called below, so a report of the same page from that call stops
    // at the check above instead of rebuilding the pages again.
    currentPage = page;
    ShowPage(page);
    if (scrollSnap != nullptr && scrollSnap->CurrentPage() != page) scrollSnap->ChangePage(page);
}

// Rebuilds the whole set instead of shifting it: going from page 1 to page 2 gives back pages 0, 1
// and 2, then loads 2, 3 and 1.
void GalleryView::ShowPage(int page)
{
    for (GalleryObject* shown : viewedObjects) {
        if (shown == nullptr) continue;
        // Unloaded before the push, so the object enters the pool without a picture or a valid
        // request.
        shown->UnloadImage();
        if (poolManager) poolManager->Push(*shown);
    }
    viewedObjects.clear();
    const int count = ItemCount();
    // An empty gallery ends here, after the old pages have been given back.
    if (page < 0 || page >= count) return;
    LoadObject(page, count);
    if (page < count - 1) LoadObject(page + 1, count);
    if (page > 0) LoadObject(page - 1, count);
}

// Relies on ShowPage for a tracked entity with a gallery and for an index below `count`. An empty
// entry or a failed pull leaves that page blank.
void GalleryView::LoadObject(int index, int count)
{
    if (!galleryConfig || !galleryConfig->GalleryObject || !poolManager) return;
    const auto& items = *listened_.Get()->gallery().Items;
    const ::GalleryObjectData* item = items[static_cast<std::size_t>(index)].get();
    if (item == nullptr) return;
    GalleryObject* page = poolManager->Pull<GalleryObject>(*galleryConfig->GalleryObject);
    if (page == nullptr) return;
    viewedObjects.push_back(page);
    page->sceneObject().SetActive(true);
    const float width = horizontalScroll != nullptr ? horizontalScroll->viewSize().x : 0.0f;
    const float height = horizontalScroll != nullptr ? horizontalScroll->viewSize().y : 0.0f;
    if (Platform::UI::RectTransform* rect = page->RectTransform()) rect->sizeDelta({width, height});
    page->transform().SetParent(contentPanel, false);
    page->transform().localScale({1.0f, 1.0f, 1.0f});
    const float content = width * static_cast<float>(count);
    // The middle of the content is the origin. With width 800 and 4 pictures, index 0 is at -1200,
    // index 1 at -400 and index 3 at 1200.
    page->transform().localPosition({width * static_cast<float>(index) + width / 2.0f - content / 2.0f, 0.0f, 0.0f});
    page->Init(horizontalScroll, this, this);
    // Comes last, since fitting the picture reads the page size set above.
    page->SetImage(item->Path, item->Size);
}

ComponentListeners::IViewController* GalleryView::GetViewController() const
{
    // This method is const, so the cast is needed to reach View() on the non-const view.
    return const_cast<GalleryView*>(this)->View();
}

int GalleryView::Depth() const { return targetImage != nullptr ? targetImage->depth : 0; }

} // namespace Vorek::Views::Gallery
