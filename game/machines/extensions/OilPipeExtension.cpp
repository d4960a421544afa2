/*
 * Runs an oil deposit from hidden, through cracked and drilled, to purchased. ShowCrack reveals
 * it, TryInteract hands the drilling to the player with callbacks that lead back here, and
 * FinishDrilling records the result and swaps the particles. Purchases then open, and OnPurchased
 * runs the callback that ShowCrack stored. m_hasBeenDrilled ties the steps together: once set it
 * is not cleared here, and it keeps the deposit from being drilled twice.
 */
#include "game/machines/extensions/OilPipeExtension.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/components/MeshRenderer.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/IFTUEItem.h"
#include "game/core/levels/ClientLevelData.h"
#include "game/util/animation/AnimatorHelper.h"

WC_REGISTER_COMPONENT(OilPipeExtension);

void OilPipeExtension::Fields(engine::FieldSet& f) {
    MachineExtensionBase::Fields(f);
    f.Field("m_preDrilledParticle", m_preDrilledParticle);
    f.Field("m_postDrilledParticle", m_postDrilledParticle);
    f.Field("m_crackAnimator", m_crackAnimator);
    f.Field("m_allFloorVisuals", m_allFloorVisuals);
    f.Field("m_interactionCollider", m_interactionCollider);
    f.Field("m_ftueDrill", m_ftueDrill);
    f.Field("m_oilSpotRenderers", m_oilSpotRenderers);
}

void OilPipeExtension::Start() {
    MachineExtensionBase::Start();
    if (GameManager::Exist()) {
        GameManager::Instance()->AddOilDepositQuantity();
    }
    const ClientLevelData* level = ClientLevelData::ForCurrentLevel();
    const LevelPaletteData* palette = level ? level->GetPaletteData() : nullptr;
    // Without level or palette data the spots keep the colour they already have.
    if (!palette) {
        return;
    }
    for (const engine::Handle<engine::MeshRenderer>& renderer : m_oilSpotRenderers) {
        if (engine::MeshRenderer* spot = renderer.Get()) {
            spot->SetBaseColor(palette->oilSpotColor1);
        }
    }
}

void OilPipeExtension::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) {
        go->SetActive(active);
    }
}

void OilPipeExtension::SetInteractionColliderEnabled(bool enabled) {
    if (engine::Collider* collider = m_interactionCollider.Get()) {
        collider->SetEnabled(enabled);
    }
}

void OilPipeExtension::HiddenOnEnter() {
    MachineExtensionBase::HiddenOnEnter();
    SetActive(m_allFloorVisuals, false);
    SetActive(m_preDrilledParticle, false);
    SetActive(m_postDrilledParticle, false);
    SetInteractionColliderEnabled(false);
}

void OilPipeExtension::PreBuildOnEnter() {
    // The flag is set directly instead of through FinishDrilling, so entering this state neither
    // runs m_drilledCallback nor shows the drilled particle.
    m_hasBeenDrilled = true;
    SetInteractionColliderEnabled(false);
    MachineExtensionBase::PreBuildOnEnter();
}

void OilPipeExtension::ShowCrack(Callback initialOilPipeBuildCallback, bool unlockedDuringGameplay,
                                 bool hasBeenBuilt) {
    if (!unlockedDuringGameplay) {
        // This has to come first, because the particle, collider and purchase checks below read
        // m_hasBeenDrilled. It also runs m_drilledCallback if the deposit was not yet marked as
        // drilled.
        FinishDrilling();
    }
    SetActive(m_allFloorVisuals, true);
    SetActive(m_preDrilledParticle, unlockedDuringGameplay && !m_hasBeenDrilled);
    if (TQCore::AnimatorHelper* crack = m_crackAnimator.Get()) {
        crack->Play(ANIM_CRACK_APPEAR);
    }
    // The collider is on only while there is something left to drill. A deposit restored from an
    // earlier run was marked drilled above, so it stays off.
    SetInteractionColliderEnabled(!hasBeenBuilt && !m_hasBeenDrilled);
    m_initialLevelPurchasedCallback = std::move(initialOilPipeBuildCallback);
    if (!unlockedDuringGameplay) {
        if (hasBeenBuilt) {
            // FinishDrilling switched this particle on a moment ago; a pipe already standing on
            // the deposit should not show it.
            SetActive(m_postDrilledParticle, false);
        } else if (m_hasBeenDrilled) {
            EnablePurchaseArea(true);
        }
    }
}

bool OilPipeExtension::TryInteract(CharacterBase* player) {
    // Only through a shown crack: a hidden or built deposit has its collider off.
    const engine::Collider* collider = m_interactionCollider.Get();
    // A missing collider does not block drilling; only one that exists and is disabled does.
    if (m_hasBeenDrilled || !player || (collider && !collider->IsEnabled()) ||
        player->GetHoldingType() == GameEnums::CharacterHoldingType::EXTENSION || player->IsDrilling()) {
        return false;
    }
    // A player held in place by anything else (a ride change, a transform) would have that flow's
    // animation replaced by the drill and never get it back.
    if (auto* asPlayer = dynamic_cast<Player*>(player); asPlayer && !asPlayer->CanMove()) {
        return false;
    }
    // The callbacks can outlive this pipe, so they hold a handle and do nothing once it no longer
    // resolves. The first marks the deposit drilled, the second opens the purchase area.
    engine::Handle<OilPipeExtension> self(this);
    player->StartDrilling(
        GetTransform(),
        [self] {
            if (OilPipeExtension* pipe = self.Get()) {
                pipe->FinishDrilling();
            }
        },
        [self] {
            if (OilPipeExtension* pipe = self.Get()) {
                pipe->EnablePurchaseArea(true);
            }
        });
    // Only the player drills; anyone else is refused.
    if (!player->IsDrilling()) {
        return false;
    }
    // Reached only when drilling really started, so a refused attempt leaves the tutorial item
    // showing.
    IFTUEItem::Hide(m_ftueDrill.Get(), true);
    return true;
}

void OilPipeExtension::FinishDrilling() {
    // The old value is kept because the flag is set before the check below. A second call repeats
    // the visual changes but does not notify the listener again.
    const bool wasDrilled = m_hasBeenDrilled;
    m_hasBeenDrilled = true;
    SetInteractionColliderEnabled(false);
    SetActive(m_preDrilledParticle, false);
    SetActive(m_postDrilledParticle, true);
    if (!wasDrilled && m_drilledCallback) {
        m_drilledCallback();
    }
}

void OilPipeExtension::OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) {
    MachineExtensionBase::OnPurchased(purchaseLevel, buyer, purchasedFromSaveData);
    SetActive(m_postDrilledParticle, false);
    if (m_initialLevelPurchasedCallback) {
        // The callback is moved out and the member cleared before the call, so it runs for one
        // purchase only, and a new callback stored while it runs is not wiped afterwards.
        Callback callback = std::move(m_initialLevelPurchasedCallback);
        m_initialLevelPurchasedCallback = nullptr;
        callback();
    }
}

void OilPipeExtension::SetInteractionCollider(engine::Collider* collider) {
    m_interactionCollider = collider;
}
