/*
 * Carries the assembling effects from stored parameters to the completion flag. The parameter
 * classes are registered by class name, and each creates its matching effect through GetViewLogic.
 * Init copies the parameters and collects what the host offers, Start builds the chunk meshes and
 * starts the tweens, and the animation's end callback leads through OnAssembled to FlagComplete.
 * Uninit has to run before an effect is destroyed, because the callback and the tweens capture its
 * address.
 */
#include "Views/GraffitiEffects/TextAssembleInitializationEffect.h"

#include "Game/GameEntity.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/Pool/IPoolManager.h"
#include "Services/SaveLoadService/FieldCodec.h"
#include "Views/Syllable/WordPartJsonInfo.h"

namespace Vorek::Views::GraffitiEffects {

using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

// The value itself carries nothing: initialising it runs the registrations during static
// initialisation.
const bool registered = [] {
    using Services::SaveLoadService::SerializableClasses;
    SerializableClasses::Register<TextAssembleInitializationEffectParams, ::GraffitiEffectParamsBase>(
        TextAssembleInitializationEffectParams::className);
    SerializableClasses::Register<AssembleTransformEffectParams, ::GraffitiEffectParamsBase,
                                  TextAssembleInitializationEffectParams>(AssembleTransformEffectParams::className);
    return true;
}();

} // namespace

std::unique_ptr<GraffitiEffect> TextAssembleInitializationEffectParams::GetViewLogic() const
{
    return std::make_unique<TextAssembleInitializationEffect>();
}

std::unique_ptr<GraffitiEffect> AssembleTransformEffectParams::GetViewLogic() const
{
    return std::make_unique<AssembleTransformEffect>();
}

// Each capability is looked up by dynamic_cast, so a host supplies just the interfaces it
// implements and the other members stay null. The text comes first because the animation is taken
// only when a text was found.
void TextAssembleInitializationEffect::TakeFromHost(IGraffitiEffectHost& host)
{
    if (auto* container = dynamic_cast<ITextMeshEffectContainer*>(&host)) text_ = container->EffectTextMesh();
    // A host without a text has nothing to cut: no animation is taken from the pool.
    if (auto* container = dynamic_cast<ITextAssembleAnimationContainer*>(&host); container != nullptr && text_ != nullptr)
        animation_ = container->AssembleAnimation();
    if (auto* container = dynamic_cast<IPoolManagerContainer*>(&host)) pool_ = container->PoolManager();
    if (auto* container = dynamic_cast<IGameEntityContainer*>(&host)) {
        if (::GameEntity* entity = container->GameEntity()) entity_.Set(*entity);
    }
    if (animation_ != nullptr && text_ != nullptr) {
        animation_->Init(*text_);
        // OnAssembled is virtual, so this one callback also reaches the override in
        // AssembleTransformEffect.
        animation_->OnAnimationComplete = [this] { OnAssembled(); };
    }
}

void TextAssembleInitializationEffect::Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params)
{
    // Parameters of another type leave the defaults: zero ranges, zero times and the Full type.
    if (const auto* own = dynamic_cast<const TextAssembleInitializationEffectParams*>(&params)) params_ = *own;
    TakeFromHost(host);
}

void TextAssembleInitializationEffect::Start()
{
    // Nothing to assemble on a view without a text: the inscription goes on at once
    // rather than waiting for an end that never comes.
    if (text_ == nullptr) {
        FlagComplete();
        return;
    }
    if (animation_ == nullptr) return;
    // The meshes come first, since the tweens write their progress into the chunk materials.
    animation_->UpdateEffectMesh(params_.TriangleDeltasRange, params_.CharDeltasRange);
    animation_->StartAnimation(params_.TriangleAssembleTime, params_.CharAssembleTime, params_.AnimationType);
}

void TextAssembleInitializationEffect::OnAssembled() { FlagComplete(); }

void TextAssembleInitializationEffect::FlagComplete()
{
    if (::GameEntity* entity = entity_.Get()) entity->isCompleteTextEffect(true);
}

// Ends the animation without flagging completion. The callback is cleared before the object goes
// to the pool, as it captures this effect and must not outlive it there. The null pointer at the
// end makes a second call do nothing.
void TextAssembleInitializationEffect::Release()
{
    if (animation_ == nullptr) return;
    animation_->Uninit();
    animation_->OnAnimationComplete = nullptr;
    if (pool_ != nullptr) pool_->Push(*animation_);
    animation_ = nullptr;
}

void TextAssembleInitializationEffect::Uninit() { Release(); }

void AssembleTransformEffect::Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase& params)
{
    // This params_ is the class's own member and hides the private one of the base, which stays at
    // its defaults. That is why Start below repeats the base's calls with these values instead of
    // calling the base version.
    if (const auto* own = dynamic_cast<const AssembleTransformEffectParams*>(&params)) params_ = *own;
    TakeFromHost(host);
    if (text_ == nullptr) return;
    // The scale and tilt set here are the starting pose; OnAssembled tweens from it to scale one
    // and zero angles.
    text_->transform().localScale({0.8f, 0.8f, 0.8f});
    const float angle = Platform::Engine::Engine::Current().random().Range(-80.0f, 80.0f);
    text_->transform().localEulerAngles({0.0f, 0.0f, angle});
}

void AssembleTransformEffect::Start()
{
    if (text_ == nullptr) {
        FlagComplete();
        return;
    }
    ::GameEntity* entity = entity_.Get();
    if (text_ != nullptr && entity != nullptr && entity->hasText()) {
        const std::string key = entity->hasLocalizationKey() ? entity->localizationKey().Key : std::string();
        try {
            std::string joined;
            for (const auto& record : Syllable::ReadWordPartRecords(entity->text().Value, key, "W"))
                joined += record.P;
            // Set only after every record has been read and joined, so a failed read leaves no
            // half-built text. It also has to precede UpdateEffectMesh, which cuts the chunks from
            // the glyphs of this text.
            text_->text(joined);
        } catch (const Syllable::WordPartTextError& error) {
            // The text stays as it is shown; the effect still runs.
            Platform::Engine::Debug::LogError(error.what());
        }
    }
    if (animation_ == nullptr) return;
    animation_->UpdateEffectMesh(params_.TriangleDeltasRange, params_.CharDeltasRange);
    animation_->StartAnimation(params_.TriangleAssembleTime, params_.CharAssembleTime, params_.AnimationType);
}

void AssembleTransformEffect::OnAssembled()
{
    if (text_ == nullptr) return;
    Platform::Engine::Transform& transform = text_->transform();
    TweenManager& tweens = TweenManager::Current();
    tweens.To([&transform] { return transform.localScale(); }, [&transform](Vector3 v) { transform.localScale(v); },
              Vector3::one(), 0.5f)
        .SetId(this);
    // The turn takes 0.6 s and the scaling 0.5 s, so completion hangs on the longer tween and the
    // flag comes when both have run.
    tweens.To([&transform] { return transform.localEulerAngles(); },
              [&transform](Vector3 v) { transform.localEulerAngles(v); }, Vector3::zero(), 0.6f)
        .SetId(this)
        .OnComplete([this] { FlagComplete(); });
}

void AssembleTransformEffect::Uninit()
{
    Release();
    // Both closing tweens carry this as identifier, so one Kill ends them before their captured
    // pointers go stale.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

} // namespace Vorek::Views::GraffitiEffects
