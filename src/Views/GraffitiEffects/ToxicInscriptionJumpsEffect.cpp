/*
 * Keeps a text moving between the upper and lower side through a chain of tween sequences: Start
 * picks a side, and each finished sequence calls Jump for the other one. Init has to come first,
 * as it stores the host that Jump asks for the text. The host is not owned and must stay alive
 * while the chain runs.
 */
#include "Views/GraffitiEffects/ToxicInscriptionJumpsEffect.h"

#include "Constants.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Text/TextComponent.h"
#include "Platform/Tween/TweenManager.h"
#include "Services/SaveLoadService/FieldCodec.h"

#include <algorithm>

namespace Vorek::Views::GraffitiEffects::ToxicInscriptionJumps {

using Platform::Engine::Vector3;
using Platform::Tween::TweenManager;

namespace {

const bool registered = [] {
    Services::SaveLoadService::SerializableClasses::Register<ToxicInscriptionJumpsEffectParams,
                                                             ::GraffitiEffectParamsBase>(
        ToxicInscriptionJumpsEffectParams::className);
    return true;
}();

// The constant's address serves as the identifier, so each effect instance passes the same one.
const void* SharedId() { return &::Vorek::Constants::Tween::ToxicInscriptionPosition(); }

} // namespace

std::unique_ptr<GraffitiEffect> ToxicInscriptionJumpsEffectParams::GetViewLogic() const
{
    return std::make_unique<ToxicInscriptionJumpsEffect>();
}

void ToxicInscriptionJumpsEffect::Init(IGraffitiEffectHost& host, const ::GraffitiEffectParamsBase&)
{
    host_ = &host;
    rects_ = dynamic_cast<IToxicUIRectsContainer*>(&host);
}

void ToxicInscriptionJumpsEffect::Start()
{
    Jump(Platform::Engine::Engine::Current().random().Range(0, 2) == 1);
}

void ToxicInscriptionJumpsEffect::Jump(bool up)
{
    auto* container = dynamic_cast<ITextMeshEffectContainer*>(host_);
    Platform::Text::TextComponent* text = container != nullptr ? container->EffectTextMesh() : nullptr;
    // Returning here builds no sequence, so the chain ends.
    if (text == nullptr || rects_ == nullptr) return;
    Platform::Engine::Random& random = Platform::Engine::Engine::Current().random();
    const float delay = random.Range(3.0f, 5.0f);
    // A canvas height of 1000 and a text height of 200 give 360. A text taller than the canvas
    // makes this negative, which is why the range below is sorted.
    const float bound = (rects_->CanvasRect().y - rects_->TextRect().y) * 0.5f * 0.9f;
    const float end = up ? bound : -bound;
    const float offset = random.Range(std::min(0.0f, end), std::max(0.0f, end));

    TweenManager& tweens = TweenManager::Current();
    tweens.Kill(this);
    tweens.Kill(SharedId());
    Platform::Engine::Transform& transform = text->transform();
    auto& glide = tweens.To([&transform] { return transform.localPosition(); },
                            [&transform](Vector3 v) { transform.localPosition(v); }, Vector3{0.0f, offset, 0.0f}, 0.5f);
    tweens.CreateSequence().AppendInterval(delay).Append(glide).SetId(this).SetSecondId(SharedId()).OnComplete(
        [this, up] { Jump(!up); });
}

void ToxicInscriptionJumpsEffect::Uninit()
{
    // The pending callback holds a raw this, so the sequence must be gone before the effect is
    // destroyed.
    if (TweenManager::HasCurrent()) TweenManager::Current().Kill(this);
}

} // namespace Vorek::Views::GraffitiEffects::ToxicInscriptionJumps
