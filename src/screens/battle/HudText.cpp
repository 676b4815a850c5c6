/*
 * Plays one floating number as a coroutine: it fills the label, pops it up over a unit, shakes and
 * holds it, then fades it while it rises. After each wait that has further steps, the node is
 * checked, since it may have been destroyed meanwhile. The node is neither hidden nor destroyed at
 * the end.
 */
#include "screens/battle/HudText.h"

#include <memory>
#include <string>

#include "core/AssetsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"
#include "ui/UITextComp.h"

void HudText::InitProperties() {
    _uIText = AddTextComp("Hp");
}

// The order of the tests sets the priority: a critical skill hit gets "CritFont", and a heal gets
// "HealFont" even when it is critical.
const char* HudText::FontFor(const DamageInfo& info) {
    if (info.isHeal)
        return "HealFont";
    if (info.isCrit)
        return "CritFont";
    if (info.Source == DamageSource::Skill || info.Source == DamageSource::Buff)
        return "SkillFont";
    return "NormalFont";
}

// The info is taken by value to last through the waits. The unit's transform is read only before
// the first one, so the unit may vanish during the animation.
platform::Task<> HudText::PlayTween(DamageInfo info, platform::Transform* unitTransform) {
    platform::GameObject* go = gameObject.Get();
    if (go == nullptr)
        co_return;
    platform::WeakRef<platform::GameObject> alive(go);
    if (_uIText != nullptr) {
        // If the font fails to load, the label keeps the one it has.
        if (auto font = AssetsManager::LoadFont(FontFor(info)))
            _uIText->SetFont(font);
        _uIText->SetColor(platform::Color::White());
        _uIText->SetText(std::to_string(info.Damage));
    }
    platform::Transform& t = go->GetTransform();
    // Starts from nothing, so the tween below can grow it to full size.
    t.SetLocalScale(platform::Vector3(0.0f, 0.0f, 0.0f));
    if (unitTransform != nullptr)
        t.SetPosition(unitTransform->Position());
    // A random sideways shift of up to 34 keeps numbers over the same unit from covering each
    // other exactly.
    const float x = static_cast<float>(platform::Random::Range(-34, 34));
    t.SetLocalPosition(t.LocalPosition() + platform::Vector3(x, kLift, 0.0f));

    co_await platform::WaitForTween(
        platform::Tweens::ScaleTo(t, 1.0f, kScaleSeconds).SetEase(platform::Ease::InOutBack));
    if (alive.Get() == nullptr)
        co_return;
    // Not awaited: the shake runs during the hold that follows.
    platform::Tweens::ShakeRotation(t, kScaleSeconds, platform::Vector3(30.0f, 30.0f, 30.0f), 30,
                                    90.0f, true)
        .SetEase(platform::Ease::OutCirc);
    co_await platform::Delay(kHoldSeconds);
    if (alive.Get() == nullptr)
        co_return;
    if (_uIText != nullptr)
        _uIText->TweenFade(0.3f, kRiseSeconds);
    if (platform::RectTransform* rect = rectTransform.Get())
        platform::Tweens::AnchorPosBy(*rect, platform::Vector2(0.0f, kRise), kRiseSeconds)
            .SetEase(platform::Ease::InOutQuad);
    // Fade and rise start together and last this long, so one delay covers both.
    co_await platform::Delay(kRiseSeconds);
}
