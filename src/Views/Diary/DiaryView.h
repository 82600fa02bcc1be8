#pragma once

// The diary: a full-screen paged view of the story's notes. The paging scroll view
// snaps the pages; only the current note's body and its two neighbours' exist, pooled
// and rebuilt on every page turn. A strip of dots shows where the current note lies,
// read notes are dimmed, and the character button closes the diary.

#include "ComponentListeners/EntityViewPoolObj.h"
#include "ComponentListeners/IEventListener.h"
#include "ComponentListeners/TrackedEntity.h"
#include "Game/GameComponents.h"
#include "InputSystem/IInputEventObject.h"
#include "Services/Pool/LocalPool.h"
#include "Services/Pool/PoolObjBase.h"
#include "Services/UITextHud/IInputUIElement.h"
#include "Views/IContextsInjectable.h"

#include <memory>
#include <string>
#include <vector>

class ILocalization;
class IPoolManager;
class IEngineCamera;

namespace Vorek::Configs {
class DiaryConfig;
}
namespace Vorek::Platform::Text {
class TextComponent;
}
namespace Vorek::Platform::UI {
class Button;
class Canvas;
class Image;
class PagingScrollView;
class RectTransform;
class ScrollConflictManager;
class ScrollRect;
} // namespace Vorek::Platform::UI
namespace Vorek::Views {
class UIInputHandler;
}

namespace Vorek::Views::Diary {

// One dot of the strip.
class DiaryScrollViewPoint final : public Platform::Engine::ScenePart {
public:
    Platform::UI::Image* image = nullptr;
    Platform::UI::Image* Image() const { return image; }
};

// The strip of dots under the pages: one dot per note, the current one largest and
// opaque, sliding by pages of visibleItemsCount dots.
class DiaryScrollView final : public Platform::Engine::ScenePart {
public:
    std::vector<DiaryScrollViewPoint*> items;
    Platform::Engine::Transform* pointsRoot = nullptr;
    Platform::UI::ScrollRect* scroll = nullptr;
    Platform::UI::RectTransform* visibleArea = nullptr;
    int visibleItemsCount = 14;
    float changePositionTime = 0.5f;
    DiaryScrollViewPoint* pointSample = nullptr;
    Platform::Engine::Transform* pointsPoolRoot = nullptr;
    std::vector<DiaryScrollViewPoint*> pointsPoolSamples;
    // The strip's gradient effects: authored looks the strip does not change.
    std::vector<Platform::Engine::ScenePart*> gradients;
    // The local pool of dots, made by Init.
    std::unique_ptr<Services::Pool::LocalPool<DiaryScrollViewPoint>> pointsPool;

    // Makes the local pool of dots over the editor's dots.
    void Init();
    // Returns every dot to the pool.
    void Deinit();
    // Dots 0 to `max` for the current dot `current`, then the strip slides to its page.
    // With the same number of dots only those whose look changes are touched.
    void SetItem(int current, int max);
    // Slides the strip's content to `page` (to 0 when `onlyOnePage`).
    void SetPage(int page, bool onlyOnePage);
    // The local x the last slide goes to.
    float TargetX() const { return targetX_; }

    // The uniform scale of dot `index` when `current` is the current dot.
    static float DotScale(int index, int current);

private:
    void ReturnDots();

    float targetX_ = 0.0f;
    // The current dot the strip shows; -1 while it shows none.
    int shownCurrent_ = -1;
};

// The body of one note: its own vertical scroll inside the horizontal pages.
class DiaryNoteBody final : public ::PoolObjBase {
public:
    // The alpha of a read note's text.
    static constexpr float ReadAlpha = 100.0f / 255.0f;

    Platform::UI::ScrollRect* scrollRect = nullptr;
    Platform::UI::ScrollConflictManager* _scrollrectConflictManager = nullptr;
    Platform::Text::TextComponent* BodyText = nullptr;
    std::vector<UIInputHandler*> inputHandlers;

    Platform::UI::RectTransform* RectTransform() const;

    void Init(Platform::UI::ScrollRect* parentScrollRect, const std::string& text,
              ::InputSystem::IInputEventObject* inputObj, Services::UITextHud::IInputUIElement* uiElement);
    void IsReaded(bool read);
};

class DiaryView final : public ComponentListeners::EntityViewPoolObj,
                        public ComponentListeners::IEventListener,
                        public ::IDiaryCurrentNoteListener,
                        public ::IOrderInLayerListener,
                        public ::InputSystem::IInputEventObject,
                        public Services::UITextHud::IInputUIElement,
                        public IContextsInjectable {
public:
    Platform::UI::Canvas* mainCanvas = nullptr;
    Platform::Text::TextComponent* DateText = nullptr;
    Platform::Text::TextComponent* TitleText = nullptr;
    Platform::UI::Button* VorekButton = nullptr;
    Platform::UI::Image* targetImage = nullptr;
    std::vector<UIInputHandler*> inputHandlers;
    std::shared_ptr<Configs::DiaryConfig> diaryConfig;
    std::shared_ptr<::ILocalization> localization;
    std::shared_ptr<::IPoolManager> poolManager;
    ::Contexts* contexts = nullptr;
    std::shared_ptr<::IEngineCamera> mainCamera;
    DiaryScrollView* scrollView = nullptr;
    Platform::UI::PagingScrollView* scrollSnap = nullptr;
    Platform::UI::ScrollRect* horizontalScroll = nullptr;
    int currentPage = -1;
    std::vector<DiaryNoteBody*> viewedNotes;
    Platform::Engine::Transform* contentPanel = nullptr;

    void Inject(::Contexts& contexts) override;

    void InitPoolObj() override;
    void UninitPoolObj() override;
    void BindPullObjComponentsToEntity(::GameEntity* entity) override;

    void RegisterListeners(Platform::Ecs::Entity& entity) override;
    void UnregisterListeners(Platform::Ecs::Entity& entity) override;
    void UpdateListeners() override;

    void OnDiaryCurrentNote(::GameEntity& entity, int currentNode) override;
    void OnOrderInLayer(::GameEntity& entity, int value, int defaultValue) override;

    int GetInstanceId() const override { return GetInstanceID(); }
    ComponentListeners::IViewController* GetViewController() const override;
    std::shared_ptr<::InputSystem::InputEventObjectData> ObjectData() const override { return objectData_; }
    int Depth() const override;

    // The close button's action.
    void Close();

private:
    void OnPageChange(int page);
    void SizeContent();
    void ShowPage(int page);
    void LoadBody(int index, int count);
    void ReturnBodies();
    int NoteCount() const;

    ComponentListeners::TrackedEntity<::GameEntity> listened_;
    std::shared_ptr<::InputSystem::InputEventObjectData> objectData_ =
        std::make_shared<::InputSystem::InputEventObjectData>();
    int pageChangeToken_ = -1;
};

} // namespace Vorek::Views::Diary
