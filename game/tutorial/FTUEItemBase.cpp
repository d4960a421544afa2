/*
 * Runs the life of one tutorial item: closed at start, shown after a delay, hidden, recorded as
 * complete. Config fills the list of step indices, and m_ftueStage picks the current one, from
 * which the completion key is built. ShowFTUE starts the Reveal routine; HideFTUE cancels it if it
 * still waits, puts the hint away and calls CompleteFTUE, which saves the key and moves the stage
 * on.
 */
#include "game/tutorial/FTUEItemBase.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveManager.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/PurchaseArea.h"
#include "game/services/Trellis.h"
#include "game/util/animation/AnimatorHelper.h"

#include <algorithm>

void FTUEItemBase::Fields(engine::FieldSet& f) {
    f.Field("m_ftueObject", m_ftueObject);
    f.Field("m_anchor", m_anchor);
    f.Field("m_hintText", m_hintText);
}

void FTUEItemBase::Awake() {
    m_level = Trellis::CurrentLevel();
    if (engine::GameObject* hint = m_ftueObject.Get()) {
        m_ftueAnimator = hint->GetComponentInChildren<TQCore::AnimatorHelper>(true);
        hint->SetActive(false);
    }
    OnCreated();
}

void FTUEItemBase::Start() {
    // Everything the item guards has woken by now, so closing it here sticks.
    if (const engine::Transform* anchor = GetAnchor()) {
        GetTransform()->SetPosition(anchor->GetPosition());
    }
    // The controller may have shown the item before it started, for instance for a restored
    // purchase; closing it now would undo that.
    if (!m_isShowing) {
        DisableObject();
    }
}

void FTUEItemBase::Config(int index) {
    m_ids.push_back(index);
}

int FTUEItemBase::GetFTUEID() const {
    if (m_ids.empty()) {
        return 0;
    }
    // With indices {1, 3}, stage 0 gives 1 and stage 1 gives 3. The clamp keeps any stage inside
    // the list.
    return m_ids[static_cast<size_t>(std::clamp(m_ftueStage, 0, static_cast<int>(m_ids.size()) - 1))];
}

std::string FTUEItemBase::GetLevelAdjustment() const {
    return std::to_string(m_level);
}

std::string FTUEItemBase::CompletionSubKey(int stepIndex) const {
    return std::string(SaveKeys::SUB_FTUE_COMPLETE) + GetFTUEKeyFor(stepIndex) + GetLevelAdjustment();
}

bool FTUEItemBase::HasCompleteFTUE() const {
    return HasCompleteStep(GetFTUEID());
}

bool FTUEItemBase::HasCompleteStep(int stepIndex) const {
    return Corvane::GetBool(SaveKeys::BOOL_VALUE, false, CompletionSubKey(stepIndex));
}

void FTUEItemBase::ShowFTUE(float delay, Callback delayCallback) {
    if (m_isShowing) {
        return;
    }
    // Set before the delay, so a second call during the wait starts no second reveal.
    m_isShowing = true;
    m_reveal = StartRoutine(Reveal(delay, std::move(delayCallback)));
}

engine::Routine FTUEItemBase::Reveal(float delay, Callback delayCallback) {
    co_await engine::WaitSeconds{std::max(0.0f, delay)};
    // Cleared before the callback runs, so a HideFTUE made from inside it does not try to stop the
    // routine it is running in.
    m_reveal = {};
    if (engine::GameObject* hint = m_ftueObject.Get()) {
        hint->SetActive(true);
        if (TQCore::AnimatorHelper* animator = m_ftueAnimator.Get()) {
            animator->Play(ANIM_APPEAR);
        }
    }
    if (delayCallback) {
        delayCallback();
    }
}

void FTUEItemBase::HideFTUE(bool unlockedDuringGameplay) {
    if (!m_isShowing && unlockedDuringGameplay) {
        return; // bought while its hint was not on screen: that does not complete the step
    }
    // A step done before its hint came up must not bring the hint (or the camera) up afterwards.
    if (m_reveal) {
        StopRoutine(m_reveal);
        m_reveal = {};
    }
    if (engine::GameObject* hint = m_ftueObject.Get()) {
        TQCore::AnimatorHelper* animator = m_ftueAnimator.Get();
        // The closing animation is played only for a hint that is active in the scene and has an
        // animator; otherwise the hint is switched off directly.
        if (unlockedDuringGameplay && animator && hint->IsActiveInHierarchy()) {
            engine::Handle<FTUEItemBase> self(this);
            animator->Play(ANIM_DISAPPEAR, [self] {
                // Shown again for its next step meanwhile: the hint stays.
                FTUEItemBase* item = self.Get();
                engine::GameObject* go = item ? item->m_ftueObject.Get() : nullptr;
                if (go && !item->m_isShowing) {
                    go->SetActive(false);
                }
            });
        } else {
            hint->SetActive(false);
        }
    }
    // Cleared here and not when the animation ends, so the item can be shown for its next step
    // while the old hint is still disappearing.
    m_isShowing = false;
    CompleteFTUE();
}

void FTUEItemBase::CompleteFTUE() {
    // The key is taken before the stage moves on, as it depends on the current step.
    const std::string key = CompletionSubKey(GetFTUEID());
    // Found complete again on a later evaluation: written already, nothing to flush.
    if (!Corvane::GetBool(SaveKeys::BOOL_VALUE, false, key)) {
        Corvane::SetBool(SaveKeys::BOOL_VALUE, true, key);
        HybridSaveManager::SaveToDisk();
    }
    // Stops at the last step: with two indices the stage goes from 0 to 1 and stays there, so
    // HasCompleteFTUE keeps reporting the last step. Without indices it stays 0.
    m_ftueStage = std::min(m_ftueStage + 1, std::max(0, static_cast<int>(m_ids.size()) - 1));
}

// A null area is ignored, so callers can pass an unresolved reference.
void FTUEItemBase::SetAreaOpen(PurchaseArea* area, bool open) {
    if (area) {
        area->EnableArea(open);
        area->EnableSpeechBubble(open);
    }
}

TQCore::AnimatorHelper* FTUEItemBase::GetFTUEAnimator() const {
    return m_ftueAnimator.Get();
}

engine::GameObject* FTUEItemBase::GetFTUEObject() const {
    return m_ftueObject.Get();
}

engine::Transform* FTUEItemBase::GetAnchor() const {
    return m_anchor.Get();
}

// Has to be called before Awake, which looks up the animator in the hint and hides it.
void FTUEItemBase::SetFTUEObject(engine::GameObject* hint) {
    m_ftueObject = hint;
}
