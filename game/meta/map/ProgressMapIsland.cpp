/*
 * Shows one island of the map: places its picture to one side, plays the animation of its state
 * and holds the text and the icon's anchor. Configure sets the position and picture, the state
 * methods then go through Play, and Unlock reports back when its animation has ended. Parts that
 * are not set are skipped.
 */
#include "game/meta/map/ProgressMapIsland.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(ProgressMapIsland);

void ProgressMapIsland::Fields(engine::FieldSet& f) {
    f.Field("m_positionalChild", m_positionalChild);
    f.Field("m_islandImage", m_islandImage);
    f.Field("m_animatorHelper", m_animatorHelper);
    f.Field("m_playerIconParent", m_playerIconParent);
    f.Field("m_label", m_label);
}

void ProgressMapIsland::Awake() {
    if (!m_animatorHelper) {
        m_animatorHelper = GetComponent<TQCore::AnimatorHelper>();
    }
}

void ProgressMapIsland::Configure(float xPos, const engine::Color* islandSprite) {
    if (engine::ui::RectTransform* child = m_positionalChild.Get()) {
        // Only x is replaced, so the authored height stays.
        child->SetAnchoredPosition({xPos, child->GetAnchoredPosition().y});
    }
    if (engine::ui::Image* image = m_islandImage.Get()) {
        if (islandSprite) {
            image->SetColor(*islandSprite);
        }
        // Without a picture the image is switched off rather than left in its old colour.
        image->SetEnabled(islandSprite != nullptr);
    }
}

void ProgressMapIsland::Play(const char* state, int layer) {
    if (TQCore::AnimatorHelper* helper = m_animatorHelper.Get()) {
        helper->Play(state, nullptr, 0, false, 0, layer);
    }
}

void ProgressMapIsland::SetAsOldIsland() {
    Play(ANIM_ISLAND_OLD);
}

void ProgressMapIsland::SetAsActiveIsland() {
    Play(ANIM_ISLAND_UNLOCKED_LOOP);
    // The text is animated on TEXT_LAYER, apart from the state's own animation, so both can run
    // together.
    ShowUnlockText();
}

void ProgressMapIsland::SetAsFutureUnlock() {
    Play(ANIM_ISLAND_LOCKED);
}

void ProgressMapIsland::ShowUnlockText() {
    Play(ANIM_ISLAND_TEXT_SHOW, TEXT_LAYER);
}

void ProgressMapIsland::HideUnlockText() {
    Play(ANIM_ISLAND_TEXT_HIDE, TEXT_LAYER);
}

void ProgressMapIsland::SetLabel(const std::string& text) {
    if (engine::ui::Text* label = m_label.Get()) {
        label->SetText(text);
    }
}

std::string ProgressMapIsland::GetLabel() const {
    const engine::ui::Text* label = m_label.Get();
    return label ? label->GetText() : std::string();
}

void ProgressMapIsland::Unlock(Callback unlockComplete) {
    if (!IsActiveAndEnabled()) {
        // Routines cannot run here; the flow must not wait on this island.
        if (unlockComplete) {
            unlockComplete();
        }
        return;
    }
    // The callback moves into the routine, which keeps it until the animation ends.
    StartRoutine(UnlockRoutine(std::move(unlockComplete)));
}

engine::Routine ProgressMapIsland::UnlockRoutine(Callback unlockComplete) {
    // Waits with a limit, so the callback is still reached when the animation cannot finish.
    co_await AnimationDeadline::PlayAndWait(m_animatorHelper, ANIM_ISLAND_UNLOCK, 0);
    if (unlockComplete) {
        unlockComplete();
    }
}

engine::Vec3 ProgressMapIsland::GetIslandPos() const {
    const engine::Vec3 child =
        m_positionalChild ? m_positionalChild->GetTransform()->GetLocalPosition() : engine::Vec3();
    // The child's offset is subtracted because the map turns each island by 180 degrees, which
    // reverses its local x and y. An island at (0,210) with its child at (200,0) is seen at
    // (-200,210). This holds only for that half turn and an unscaled island.
    return GetTransform()->GetLocalPosition() - child;
}

engine::Transform* ProgressMapIsland::GetPlayerIconParent() const {
    // Falls back to the island itself, so the icon always has a parent to sit on.
    return m_playerIconParent ? m_playerIconParent.Get() : GetTransform();
}

engine::ui::Image* ProgressMapIsland::GetIslandImage() const {
    return m_islandImage.Get();
}
