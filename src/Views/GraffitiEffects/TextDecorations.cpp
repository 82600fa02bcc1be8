/*
 * Binds three text decorations to a game entity. Registering remembers the entity, adds the part
 * as listener and applies the state already present; later changes arrive through the On
 * callbacks. Endless motion is a chain in which the end of one tween or sequence starts the next,
 * and the part's address is the identifier by which the chain is killed. The entity holds that
 * address as a listener until UnregisterListeners removes it.
 */
#include "Views/GraffitiEffects/TextDecorations.h"

#include "Configs/Rooms/Graffiti/GraffitiTextConfig.h"
#include "Constants.h"
#include "Game/GameEntity.h"
#include "Platform/Clips/VectorClip.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/IPoolManager.h"

#include <algorithm>

namespace Vorek::Views::GraffitiEffects {

using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

::GameEntity* AsGame(Platform::Ecs::Entity& entity) { return dynamic_cast<::GameEntity*>(&entity); }

} // namespace

void TextProgressBar::RegisterListeners(Platform::Ecs::Entity& entity)
{
    ::GameEntity* game = AsGame(entity);
    if (game == nullptr) return;
    gameEntity_.Set(*game);
    game->AddUITextProgressListener(this);
    game->AddColorListener(this);
    // A progress set before binding is applied here, without waiting for the next change.
    if (game->hasUITextProgress()) OnUITextProgress(*game, game->uITextProgress().Value);
}

void TextProgressBar::UnregisterListeners(Platform::Ecs::Entity&)
{
    if (::GameEntity* entity = gameEntity_.Get()) {
        if (entity->hasUITextProgressListener()) entity->RemoveUITextProgressListener(this);
        if (entity->hasColorListener()) entity->RemoveColorListener(this);
    }
    gameEntity_.Reset();
    if (tweener != nullptr && TweenManager::HasCurrent()) {
        TweenManager::Current().Kill(this);
        TweenManager::Current().Kill(&Constants::Tween::ToxicInscriptionPosition());
    }
    // Null again, so the first progress after a new binding starts a fresh tremble.
    tweener = nullptr;
}

void TextProgressBar::OnUITextProgress(::GameEntity&, float value)
{
    // With strenghtMax 10, a progress of 0.25 gives 7.5. Values outside 0 to 1 are clamped, so 1.4
    // gives 0.
    strength = strenghtMax * (1.0f - std::clamp(value, 0.0f, 1.0f));
    // A running tremble is not restarted; its next shake picks up the new strength.
    if (tweener == nullptr) StartProgressEffect();
    if (text != nullptr) text->enableVertexGradient(true);
}

void TextProgressBar::StartProgressEffect()
{
    if (text == nullptr || !TweenManager::HasCurrent()) return;
    // Each shake reads time and strength when it is created, and its completion enters this method
    // again for the next one.
    tweener = &TweenManager::Current()
                   .ShakeRotation(text->transform(), time, strength, 1, 90.0f, true)
                   .SetId(this)
                   .OnComplete([this] { StartProgressEffect(); });
}

void TextPulsator::RegisterListeners(Platform::Ecs::Entity& entity)
{
    ::GameEntity* game = AsGame(entity);
    if (game == nullptr) return;
    entity_.Set(*game);
    game->AddTextPulsatorListener(this);
    OnTextPulsator(*game);
}

void TextPulsator::UnregisterListeners(Platform::Ecs::Entity&)
{
    if (::GameEntity* entity = entity_.Get(); entity != nullptr && entity->hasTextPulsatorListener())
        entity->RemoveTextPulsatorListener(this);
    entity_.Reset();
}

// Handles both setting and clearing, since it reads the flag from the entity.
void TextPulsator::OnTextPulsator(::GameEntity& entity)
{
    if (entity.isTextPulsator())
        Pulsate(pulsateTime);
    else
        Stop();
}

void TextPulsator::Pulsate(float seconds)
{
    if (text == nullptr || !TweenManager::HasCurrent()) return;
    TweenManager& tweens = TweenManager::Current();
    // Without this, a second call during a pulse would leave two chains writing the same outline
    // width.
    tweens.Kill(this);
    text->outlineWidth = 0.0f;
    Platform::Text::TextComponent* target = text;
    // One pulse a sequence; each starts the next when it ends, so the pulse repeats
    // until it is killed.
    auto pulse = [this, target, seconds](auto& self) -> void {
        TweenManager& manager = TweenManager::Current();
        auto get = [target] { return target->outlineWidth; };
        auto set = [target](float v) { target->outlineWidth = v; };
        // With the default pulsateTime of 2, the outline grows for 1 s and shrinks for 1 s. The
        // completion callback holds a copy of the lambda, because the local one is gone once
        // Pulsate returns.
        manager.CreateSequence()
            .Append(manager.To(get, set, 0.3f, seconds / 2.0f))
            .Append(manager.To(get, set, 0.0f, seconds / 2.0f))
            .SetId(this)
            .OnComplete([self] { self(self); });
    };
    pulse(pulse);
}

void TextPulsator::Stop()
{
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
    // Reset after the kill, so no running tween overwrites the zero.
    if (text != nullptr) text->outlineWidth = 0.0f;
}

void TextUnderline::RegisterListeners(Platform::Ecs::Entity& entity)
{
    ::GameEntity* game = AsGame(entity);
    if (game == nullptr) return;
    entity_.Set(*game);
    game->AddTextPulsatorListener(this);
    game->AddColorListener(this);
    game->AddTextListener(this);
    // The underlines are made before the colour is applied, as OnColor tints only those already in
    // the list.
    OnTextPulsator(*game);
    if (game->hasColor()) OnColor(*game, game->color().Value);
}

void TextUnderline::UnregisterListeners(Platform::Ecs::Entity&)
{
    if (::GameEntity* entity = entity_.Get()) {
        if (entity->hasTextPulsatorListener()) entity->RemoveTextPulsatorListener(this);
        if (entity->hasColorListener()) entity->RemoveColorListener(this);
        if (entity->hasTextListener()) entity->RemoveTextListener(this);
    }
    entity_.Reset();
}

void TextUnderline::OnTextPulsator(::GameEntity& entity)
{
    if (entity.isTextPulsator())
        SetTextUnderline();
    else
        DeactiveTextUnderlines();
}

// A new text can change the number and length of lines, so the underlines are rebuilt if the flag
// is set.
void TextUnderline::OnText(::GameEntity& entity, const std::string&) { OnTextPulsator(entity); }

void TextUnderline::OnColor(::GameEntity&, const Platform::Engine::Color& value)
{
    for (UnderlineClip* underline : clips2_)
        if (underline->clip != nullptr && underline->clip->clip != nullptr) underline->clip->clip->tint = value;
}

void TextUnderline::SetTextUnderline()
{
    // Earlier underlines go back first, so repeated calls don't stack them.
    DeactiveTextUnderlines();
    if (TextMesh == nullptr || poolManager == nullptr || graffitiConfig == nullptr) return;
    const std::shared_ptr<::IPoolObject>& sample = graffitiConfig->UnderlineSample();
    if (!sample) return;
    // Brings the line data up to date with the current text before it is read below.
    TextMesh->ForceMeshUpdate();
    const float z = transform().position().z;
    for (const Platform::Text::LineInfo& line : TextMesh->lineInfo()) {
        if (line.characterCount <= 0) continue;
        UnderlineClip* underline = poolManager->Pull<UnderlineClip>(*sample);
        if (underline == nullptr) continue;
        const Vector3 scale = underline->transform().localScale();
        underline->transform().SetParent(&transform(), true);
        underline->transform().localScale(scale);
        underline->transform().localEulerAngles(Vector3::zero());
        clips2_.push_back(underline);
        underline->sceneObject().SetActive(true);
        // The x value is the middle of the line: length 200 and left extent -100 give 0.
        underline->transform().localPosition({line.length * 0.5f + line.leftExtent, line.baseline, z});
        // A zero lineWidth counts as 1 to avoid dividing by zero. With lineWidth 100, a line of
        // length 200 gets scale 2 on all axes, so the clip grows in thickness too.
        const float width = underline->lineWidth != 0.0f ? underline->lineWidth : 1.0f;
        underline->transform().localScale(Vector3::one() * (line.length / width));
    }
}

void TextUnderline::DeactiveTextUnderlines()
{
    if (poolManager != nullptr)
        for (UnderlineClip* underline : clips2_) poolManager->Push(*underline);
    // Emptied so that no underline is pushed to the pool twice.
    clips2_.clear();
}

} // namespace Vorek::Views::GraffitiEffects
