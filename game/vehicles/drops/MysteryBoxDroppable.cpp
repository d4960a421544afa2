/*
 * Opens into a reward pop-up. A full countdown holds the player still and plays the open
 * animation, after which the next reward is offered. Having no reward or no pop-up leads to
 * OnPopUpClosed just as a closed pop-up does; there the reward is paid, the player freed, the
 * vanishing started and the opened callback invoked. The vanish routine then keeps the box and its
 * drop point until any spilled goods are taken. m_isBoxOpen and m_popUpClosed make opening and
 * closing happen once each.
 */
#include "game/vehicles/drops/MysteryBoxDroppable.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/meta/mysterybox/PopUpMysteryBox.h"
#include "game/vehicles/drops/ExtraResourcesSpawner.h"
#include "game/vehicles/drops/PackageDropController.h"

WC_REGISTER_COMPONENT(MysteryBoxDroppable);

void MysteryBoxDroppable::Fields(engine::FieldSet& f) {
    DroppablePackage::Fields(f);
    f.Field("m_animationOpen", m_animationOpen);
    f.Field("m_interactionArea", m_interactionArea);
    f.Field("m_extraResourcesSpawner", m_extraResourcesSpawner);
    f.Field("m_flare", m_flare);
    f.Field("m_glowParticle", m_glowParticle);
}

void MysteryBoxDroppable::SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (engine::GameObject* object = go.Get()) {
        object->SetActive(active);
    }
}

// The spawner is left active here, because Start still has to set up its output.
void MysteryBoxDroppable::Awake() {
    SetActive(m_interactionArea, false);
    SetActive(m_flare, false);
}

void MysteryBoxDroppable::Start() {
    DroppablePackage::Start();
    // The spawner's output has woken by now; its amounts follow the machines already built.
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        spawner->PopulateItemsToSpawn();
        StartRoutine(HideSpawnerOnceSetUp());
    }
}

engine::Routine MysteryBoxDroppable::HideSpawnerOnceSetUp() {
    // Its output lays out its slots a frame after being set up; the empty area is no sight under a
    // falling box.
    co_await engine::WaitFrames{2};
    // After landing the spawner's visibility belongs to OnPackageDropped and the payout; hiding it
    // here could then cover goods already spilled.
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get(); spawner && !HasLanded()) {
        spawner->GetGameObject()->SetActive(false);
    }
}

void MysteryBoxDroppable::OnDestroy() {
    // Gone while the player stood still for it (the stage unloading): the player is not left stuck.
    ReleasePlayer();
}

void MysteryBoxDroppable::Drop(PackageDropController* controller, float dropHeight, int dropTimeMS,
                               Callback packageOpenedCallback) {
    DroppablePackage::Drop(controller, dropHeight, dropTimeMS, std::move(packageOpenedCallback));
    SetActive(m_flare, true);
}

void MysteryBoxDroppable::OnPackageDropped() {
    // Hides the spawner even if the box lands before HideSpawnerOnceSetUp has got that far. It is
    // shown again only when the reward is extra resources.
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        spawner->GetGameObject()->SetActive(false);
    }
    SetActive(m_interactionArea, true);
    SetActive(m_flare, false);
    SetActive(m_glowParticle, true);
    SetCanInteract(true);
}

bool MysteryBoxDroppable::TryInteract(CharacterBase* player) {
    const bool accepted = DroppablePackage::TryInteract(player);
    if (accepted) {
        // Remembered for OnPackageOpened, which holds this character still.
        m_interactingPlayer = player;
    }
    return accepted;
}

void MysteryBoxDroppable::OnInteractionTimerFinished() {
    OnPackageOpened();
}

// Does not call the base here: that would hide the model before the open animation. VanishRoutine
// calls it once the box has finished disappearing.
void MysteryBoxDroppable::OnPackageOpened() {
    if (m_isBoxOpen) {
        return;
    }
    m_isBoxOpen = true;
    // If the character has gone or is not a Player, the box still opens, with nobody held.
    if (auto* player = dynamic_cast<Player*>(m_interactingPlayer.Get())) {
        player->SetCanMove(false, Player::MoveBlock::CRATE);
        m_blockedPlayer = player;
    }
    SetActive(m_glowParticle, false);
    StartRoutine(OpenRoutine());
}

engine::Routine MysteryBoxDroppable::OpenRoutine() {
    // Ends at once when the state cannot be played, so the pop-up still comes.
    co_await PlayAndWait(m_animationOpen);
    ShowPopUp();
}

// Prefers the game manager's controller and otherwise searches the world; the result may be null,
// which callers check.
RewardController* MysteryBoxDroppable::Rewards() const {
    RewardController* rewards =
        GameManager::Exist() ? GameManager::Instance()->GetRewardController() : nullptr;
    return rewards ? rewards : engine::World::Current().FindObjectOfType<RewardController>();
}

void MysteryBoxDroppable::ShowPopUp() {
    RewardController* rewards = Rewards();
    // Kept in a member because OnPopUpClosed needs the reward later, when the pop-up answers.
    // Empty without a controller or a next reward.
    m_activeRewardData = rewards ? rewards->GetNextReward() : std::nullopt;
    if (!m_activeRewardData) {
        OnPopUpClosed(false);
        return;
    }
    auto* popUp = TQCore::UI::PopUpBase::ShowPopup<PopUpMysteryBox>(POPUP_PATH);
    if (!popUp) {
        // No pop-up to choose in: as if it was closed without a video.
        OnPopUpClosed(false);
        return;
    }
    engine::Handle<MysteryBoxDroppable> self(this);
    popUp->Config(*m_activeRewardData, [self](bool didCompleteRv) {
        if (MysteryBoxDroppable* box = self.Get()) {
            box->OnPopUpClosed(didCompleteRv);
        }
    });
}

void MysteryBoxDroppable::ReleasePlayer() {
    if (Player* player = m_blockedPlayer.Get()) {
        player->SetCanMove(true, Player::MoveBlock::CRATE);
    }
    // Cleared so that the call from OnDestroy, after a normal close, does not release the player a
    // second time.
    m_blockedPlayer = nullptr;
}

void MysteryBoxDroppable::OnPopUpClosed(bool didCompleteRv) {
    if (m_popUpClosed) {
        return;
    }
    // Set first, so neither a second answer from the pop-up nor a re-entrant call can pay the
    // reward twice.
    m_popUpClosed = true;
    SetActive(m_interactionArea, false);
    ReleasePlayer();
    if (didCompleteRv && m_activeRewardData) {
        if (RewardController* rewards = Rewards()) {
            rewards->RewardClaimed();
            // Extra resources are spilled by the box's own spawner, with the amounts computed in
            // Start; other rewards go through the controller by their ID.
            if (m_activeRewardData->clientID == RewardController::ID_EXTRA_RESOURCES) {
                if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
                    // Hidden since landing, so it is shown before the goods arrive in its output.
                    spawner->GetGameObject()->SetActive(true);
                    spawner->SpawnExtraResources();
                }
            } else {
                rewards->HandleRewardFromID(m_activeRewardData->clientID);
            }
        }
    }
    // A box going with its stage has nothing left to show.
    if (GetGameObject()->IsActiveInHierarchy()) {
        StartRoutine(VanishRoutine());
    }
    // Invoked with or without a reward, so whoever dropped the box learns that it is finished
    // either way.
    InvokeOpenedCallback();
}

bool MysteryBoxDroppable::CanRecycleZone() {
    ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get();
    // Without a spawner nothing was spilled that could keep the point.
    return !spawner || spawner->IsStorageEmpty();
}

// The model stays until the disappear animation has played, and only then does the base hide it.
// When nothing was spilled the output is empty and the box goes without waiting.
engine::Routine MysteryBoxDroppable::VanishRoutine() {
    co_await PlayAndWait(m_animationDisappear);
    DroppablePackage::OnPackageOpened();
    if (!CanRecycleZone()) {
        // Its spilled items lie in its output: the box and its point stay until they are taken.
        co_await RecycleWhenEmpty();
    }
    if (PackageDropController* controller = GetController()) {
        // Goes to the controller directly, since the base's ReleaseDroppable would play the
        // disappear animation again. Done before Destroy, while the box is still whole.
        controller->ReleaseDroppable(this);
    }
    engine::Destroy(GetGameObject());
}

// Polls, so the box may linger up to one interval after the last item is taken; an output that is
// already empty ends it without a wait.
engine::Routine MysteryBoxDroppable::RecycleWhenEmpty() {
    while (!CanRecycleZone()) {
        co_await engine::WaitSeconds{RECYCLE_CHECK_INTERVAL};
    }
}

ExtraResourcesSpawner* MysteryBoxDroppable::GetSpawner() const {
    return m_extraResourcesSpawner.Get();
}
