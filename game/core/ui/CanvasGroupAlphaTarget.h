#pragma once
// The alpha target of an interface group: lets the fades and alpha tweens drive the CanvasGroup on
// this object. Without a group it reads fully opaque and ignores writes, so a fade still runs its time.
#include "engine/core/Component.h"
#include "game/util/tweens/TweenTargets.h"

namespace engine::ui {
class CanvasGroup;
}

namespace TQUserInterface {

class CanvasGroupAlphaTarget : public engine::Component, public TQCore::IAlphaTarget {
    WC_TYPE_NAME(CanvasGroupAlphaTarget)
public:
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    engine::Object* GetOwner() const override { return const_cast<CanvasGroupAlphaTarget*>(this); }

    void Awake() override;

private:
    // Looked up on use: another component's Awake may fade this one before it has woken.
    engine::ui::CanvasGroup* Group() const;

    mutable engine::Handle<engine::ui::CanvasGroup> m_group;
};

} // namespace TQUserInterface
