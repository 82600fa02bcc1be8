/*
 * Turns the character ranges of an entity's inscription parts into touch rectangles, using the
 * character positions of the laid-out text. Binding stores the entity and starts the rectangle
 * control; a change of the collider index then runs SetRects, which asks GetRectByCharRange for
 * each part and hands the control one combined list. The rectangle buffers are members reused by
 * every query, so a result has to be consumed before the next one.
 */
#include "Services/UITextHud/UIPartialGraffitiColliderListener.h"

#include "Game/GameEntity.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Text/Unicode.h"
#include "Services/UITextHud/PartialRectCollidersControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorek::Services::UITextHud {

void UIPartialGraffitiColliderListener::InitializeObj()
{
    charRangeRectsBuffer.clear();
    lineRectsBuffer.clear();
}

void UIPartialGraffitiColliderListener::RegisterListeners(Platform::Ecs::Entity& entity)
{
    auto* game = dynamic_cast<::GameEntity*>(&entity);
    // Other kinds of entity are ignored: nothing is tracked and the control is not started.
    if (game == nullptr) return;
    gameEntity_.Set(*game);
    game->AddPartialGraffitiLogicColliderIndexListener(this);
    if (_rectCollidersControl != nullptr) _rectCollidersControl->Init();
}

void UIPartialGraffitiColliderListener::UnregisterListeners(Platform::Ecs::Entity&)
{
    // The tracked entity is used, not the argument. The listener component is checked first
    // because it may already have gone from the entity.
    if (::GameEntity* entity = gameEntity_.Get();
        entity != nullptr && entity->hasPartialGraffitiLogicColliderIndexListener())
        entity->RemovePartialGraffitiLogicColliderIndexListener(this);
    gameEntity_.Reset();
    if (_rectCollidersControl != nullptr) _rectCollidersControl->Deactive();
}

void UIPartialGraffitiColliderListener::OnPartialGraffitiLogicColliderIndex(
    ::GameEntity& entity, bool, const std::shared_ptr<std::vector<int>>& completedParts)
{
    // A missing list counts as no completed parts, so every part's rectangles are switched on.
    static const std::vector<int> none;
    SetRects(completedParts ? *completedParts : none);
    if (!hasSceneObject()) return;
    // Runs after the rectangles are set. With UIText as the listener, this switches the rectangle
    // control on again for an entity that has the collider index.
    if (auto* interactable = sceneObject().GetPart<::IInteractableListener>()) interactable->OnInteractable(entity);
}

const std::vector<Platform::Engine::Rect>& UIPartialGraffitiColliderListener::GetRectByCharRange(int first, int count)
{
    rangeBuffer_.clear();
    // First 5 and count 3 give 5, 6, 7; a count of zero or less gives no characters and so no
    // rectangles.
    for (int i = 0; i < count; ++i) rangeBuffer_.push_back(first + i);
    return GetRectByCharRange(rangeBuffer_);
}

const std::vector<Platform::Engine::Rect>& UIPartialGraffitiColliderListener::GetRectByCharRange(
    std::span<const int> characters)
{
    charRangeRectsBuffer.clear();
    lineRectsBuffer.clear();
    if (TextMesh == nullptr) return charRangeRectsBuffer;
    const auto table = TextMesh->characterInfo();
    constexpr float M = std::numeric_limits<float>::max();
    for (const int c : characters) {
        // Indices outside the table are skipped, so a range that runs past the end of the text is
        // cut off there.
        if (c < 0 || c >= static_cast<int>(table.size())) continue;
        const Platform::Text::CharacterInfo& info = table[static_cast<std::size_t>(c)];
        // Skipped before the line is looked up, so a line that has only white space in the range
        // gets no entry.
        if (Platform::Text::IsWhiteSpace(info.character)) continue;
        auto line = std::find_if(lineRectsBuffer.begin(), lineRectsBuffer.end(),
                                 [&info](const auto& entry) { return entry.first == info.lineNumber; });
        if (line == lineRectsBuffer.end()) {
            // The sides start at the opposite extremes, so the line's first character sets all
            // four.
            lineRectsBuffer.push_back({info.lineNumber, ColliderRectData{M, -M, -M, M}});
            line = lineRectsBuffer.end() - 1;
        }
        ColliderRectData& data = line->second;
        data.left = std::min(data.left, info.bottomLeft.position.x);
        data.right = std::max(data.right, info.bottomRight.position.x);
        data.up = std::max(data.up, info.topLeft.position.y);
        data.down = std::min(data.down, info.bottomRight.position.y);
    }
    // A rectangle is its lower left corner, width and height: left 10, right 30, down 5 and up 17
    // become {10, 5, 20, 12}.
    for (const auto& [number, data] : lineRectsBuffer)
        charRangeRectsBuffer.push_back(
            {data.left, data.down, std::fabs(data.right - data.left), std::fabs(data.down - data.up)});
    return charRangeRectsBuffer;
}

void UIPartialGraffitiColliderListener::SetRects(const std::vector<int>& completed)
{
    if (_rectCollidersControl == nullptr) return;
    // Must come before the character table is read, so the rectangles follow the present text and
    // not an earlier layout.
    if (TextMesh != nullptr) TextMesh->ForceMeshUpdate();
    std::vector<PartialColliderRectInfo> rects;
    ::GameEntity* entity = gameEntity_.Get();
    if (entity != nullptr && entity->hasPartialGraffitiLogic() && entity->partialGraffitiLogic().Parts) {
        for (const auto& part : *entity->partialGraffitiLogic().Parts) {
            if (!part) continue;
            const bool done = std::find(completed.begin(), completed.end(), part->Index) != completed.end();
            // A part without a range gets a count of 0 and adds no rectangle.
            const int first = part->PhaseRange ? part->PhaseRange->Index : 0;
            const int count = part->PhaseRange ? part->PhaseRange->CharsCount : 0;
            for (const Platform::Engine::Rect& rect : GetRectByCharRange(first, count))
                rects.push_back({rect, part->Index, part->Id, !done});
        }
    }
    // Called even with an empty list, as when no entity is bound or it has no parts.
    _rectCollidersControl->SetRects(rects);
}

} // namespace Vorek::Services::UITextHud
