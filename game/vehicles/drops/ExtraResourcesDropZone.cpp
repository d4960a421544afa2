/*
 * Takes one crate from landing to spilled goods. Landing starts a routine that shows the bubble
 * and only at its end allows interaction; a full countdown then holds the player still and leads
 * to the success handler, directly or through a reward ad whose callbacks report success or
 * failure. The spawner computes its amounts while the bubble is being filled, and that same vector
 * is later spilled and reported, so filling must come before opening. Movement taken from a player
 * is tracked in m_blockedPlayer until it is given back.
 */
#include "game/vehicles/drops/ExtraResourcesDropZone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/characters/player/Player.h"
#include "game/core/GameManager.h"
#include "game/core/data/ResourceItemData.h"
#include "game/core/events/GameplayEvents.h"
#include "game/economy/ads/AdLocations.h"
#include "game/economy/ads/RewardVideoAnalytics.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/store/SaveKeys.h"
#include "game/purchasing/SpeechBubble.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/util/animation/AnimationDeadline.h"
#include "game/util/animation/AnimatorHelper.h"
#include "game/vehicles/drops/ExtraResourcesSpawner.h"

#include <memory>

WC_REGISTER_COMPONENT(ExtraResourcesDropZone);

using GE = GameplayEvents;

namespace {
// The game manager's table; the authored records themselves on a stage run without one (tools, tests).
const ResourceItemData* ResourceDataOf(GameEnums::ResourceType type) {
    if (GameManager::Exist()) {
        return GameManager::Instance()->GetResourceItemDataFromType(type);
    }
    return FindResourceItemData(engine::Resources::LoadAll<ResourceItemData>("ResourceItem"), type);
}
} // namespace

void ExtraResourcesDropZone::Fields(engine::FieldSet& f) {
    DroppablePackage::Fields(f);
    f.Field("m_interactionArea", m_interactionArea);
    f.Field("m_extraResourcesSpawner", m_extraResourcesSpawner);
    f.Field("m_flare", m_flare);
    f.Field("m_itemSpawnParticle", m_itemSpawnParticle);
    f.Field("m_rvSpeechBubble", m_rvSpeechBubble);
    f.Field("m_freeSpeechBubble", m_freeSpeechBubble);
    f.Field("m_isShowingSpeechBubble", m_isShowingSpeechBubble);
    f.Field("m_itemSpawnValues", m_itemSpawnValues);
}

// Does nothing for an unset handle or a vanished object, so call sites need no checks of their
// own.
void ExtraResourcesDropZone::SetActive(const engine::Handle<engine::GameObject>& go, bool active) {
    if (engine::GameObject* object = go.Get()) {
        object->SetActive(active);
    }
}

void ExtraResourcesDropZone::Awake() {
    // A provisional choice, so the getter and the enter and exit handlers have a bubble to work
    // with before landing; ShowSpeechBubble chooses again.
    m_activeSpeechBubble = m_rvSpeechBubble;
    // Paired with the unsubscribe in OnDestroy, which binds the same object and method; change
    // both together.
    GE::SubscribeBuildingBuiltEvent(
        GE::BasicDelegate::Bind(this, &ExtraResourcesDropZone::GameplayEvents_BuildingBuiltEvent));
    for (SpeechBubble* bubble : {m_rvSpeechBubble.Get(), m_freeSpeechBubble.Get()}) {
        if (bubble) {
            bubble->GetGameObject()->SetActive(false);
        }
    }
    SetActive(m_interactionArea, false);
    SetActive(m_flare, false);
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        spawner->GetGameObject()->SetActive(false);
    }
}

void ExtraResourcesDropZone::Start() {
    DroppablePackage::Start();
}

void ExtraResourcesDropZone::OnDestroy() {
    StopPulsingRoutine();
    GE::UnsubscribeBuildingBuiltEvent(
        GE::BasicDelegate::Bind(this, &ExtraResourcesDropZone::GameplayEvents_BuildingBuiltEvent));
    // If the crate goes while a video is up, the ad callbacks find an empty handle and do nothing,
    // so the player's movement has to be given back here.
    ReleasePlayer(m_blockedPlayer.Get());
}

void ExtraResourcesDropZone::Drop(PackageDropController* controller, float dropHeight, int dropTimeMS,
                                  Callback packageOpenedCallback) {
    DroppablePackage::Drop(controller, dropHeight, dropTimeMS, std::move(packageOpenedCallback));
    SetActive(m_flare, true);
}

void ExtraResourcesDropZone::OnPackageDropped() {
    SetActive(m_flare, false);
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        spawner->GetGameObject()->SetActive(true);
    }
    // Must run before the bubble is filled, because it decides which bubble is active. The other
    // way round, a free crate would put its rows into the video bubble.
    ShowSpeechBubble();
    PopulateSpeechBubbleData();
}

void ExtraResourcesDropZone::ShowSpeechBubble() {
    const bool paid = Corvane::GetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, false);
    m_activeSpeechBubble = paid ? m_rvSpeechBubble : m_freeSpeechBubble;
    StartRoutine(AppearThenOpenable());
}

// Each path ends with an openable crate: with an animator it waits for the appear, without one the
// bubble is simply switched on, and without a bubble it goes straight on.
engine::Routine ExtraResourcesDropZone::AppearThenOpenable() {
    SpeechBubble* bubble = m_activeSpeechBubble.Get();
    SpeechBubbleAnimator* animator = bubble ? bubble->GetAnimator() : nullptr;
    if (animator) {
        // Shared with the callback, because the wait can end on its deadline and this routine be
        // gone before the callback fires; the flag must still exist then.
        auto appeared = std::make_shared<bool>(false);
        animator->PlayAppear([appeared] { *appeared = true; });
        // The crate must become openable even if the appear's callback is dropped.
        const auto* helper = bubble->GetGameObject()->GetComponent<TQCore::AnimatorHelper>();
        co_await AnimationDeadline::WaitForCallback(
            appeared, AnimationDeadline::StateLength(helper, SpeechBubbleAnimator::ANIM_APPEAR, 0));
    } else if (bubble) {
        bubble->GetGameObject()->SetActive(true);
    }
    m_pulsingRoutine = StartRoutine(Pulsing());
    SetActive(m_interactionArea, true);
    SetCanInteract(true);
}

// Recomputes the contents as well as the rows, so what is listed and what will spill stay the
// same. The old rows are cleared first, since this runs again after each building event while the
// crate is open to interaction.
void ExtraResourcesDropZone::PopulateSpeechBubbleData() {
    SpeechBubble* bubble = m_activeSpeechBubble.Get();
    ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get();
    if (!bubble || !spawner) {
        return;
    }
    bubble->ClearAllRows();
    spawner->PopulateItemsToSpawn();
    const std::vector<int>& amounts = spawner->GetGeneratedResourcesToSpawn();
    // The index is the resource type's value: amounts of {0, 6, 0} give a single row, for type 1
    // with 6 items.
    for (size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] <= 0) {
            continue;
        }
        const ResourceItemData* data = ResourceDataOf(static_cast<GameEnums::ResourceType>(i));
        if (data) {
            bubble->CreateRow(data, amounts[i]);
        }
    }
}

// Runs until stopped, in a cycle of 50 seconds: idle for the first 40, pulsing from 40 to 50, idle
// again until 90, and so on. The bubble is looked up anew after each wait, as it may have gone in
// the meantime.
engine::Routine ExtraResourcesDropZone::Pulsing() {
    while (true) {
        co_await engine::WaitSeconds{DELAY_BEFORE_PULSING};
        if (SpeechBubble* bubble = m_activeSpeechBubble.Get(); bubble && bubble->GetAnimator()) {
            bubble->GetAnimator()->PlayPulseIdle();
        }
        co_await engine::WaitSeconds{DELAY_AFTER_PULSING};
        if (SpeechBubble* bubble = m_activeSpeechBubble.Get(); bubble && bubble->GetAnimator()) {
            bubble->GetAnimator()->PlayIdle();
        }
    }
}

void ExtraResourcesDropZone::StopPulsingRoutine() {
    if (m_pulsingRoutine) {
        StopRoutine(m_pulsingRoutine);
        // Clearing the handle makes a second call harmless: opening stops the routine, and
        // OnDestroy comes through here again.
        m_pulsingRoutine = {};
    }
}

void ExtraResourcesDropZone::GameplayEvents_BuildingBuiltEvent() {
    // A machine built meanwhile may make another type available.
    if (DroppablePackage::CanInteract()) {
        PopulateSpeechBubbleData();
    }
}

bool ExtraResourcesDropZone::CanInteract() {
    return DroppablePackage::CanInteract() && !m_isAdShowing && m_canRetry;
}

bool ExtraResourcesDropZone::TryInteract(CharacterBase* player) {
    const bool accepted = DroppablePackage::TryInteract(player);
    if (accepted) {
        // A refused call leaves the last accepted character in place; OnInteractionTimerFinished
        // reads it to know whom to hold still.
        m_interactingPlayer = player;
    }
    return accepted;
}

// Lifts only the hold this crate placed. A null player, a different player or a second call
// changes nothing.
void ExtraResourcesDropZone::ReleasePlayer(Player* player) {
    if (player && player == m_blockedPlayer.Get()) {
        player->SetCanMove(true, Player::MoveBlock::CRATE);
        m_blockedPlayer = nullptr;
    }
}

void ExtraResourcesDropZone::OnInteractionTimerFinished() {
    // Null when the character has gone or is not a Player; the crate then stays closed.
    auto* player = dynamic_cast<Player*>(m_interactingPlayer.Get());
    if (!player) {
        return;
    }
    if (!m_blockedPlayer) {
        player->SetCanMove(false, Player::MoveBlock::CRATE);
        m_blockedPlayer = player;
    }
    if (Corvane::GetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, false)) {
        // Set before the request: the ad service may answer inside the call.
        m_isAdShowing = true;
        // Handles rather than raw pointers, because the answer may come after the crate or the
        // player has been destroyed.
        engine::Handle<ExtraResourcesDropZone> self(this);
        engine::Handle<Player> who(player);
        Corvane::ShowRewardAd(
            AdLocations::Reward::EXTRA_RESOURCES,
            [self, who] {
                if (ExtraResourcesDropZone* crate = self.Get()) {
                    crate->OnRewardAdSuccess(who.Get());
                }
            },
            [self, who] {
                if (ExtraResourcesDropZone* crate = self.Get()) {
                    crate->OnRewardAdFailed(who.Get());
                }
            });
    } else {
        OnRewardAdSuccess(player);
        // From now on the save asks for a video, so the free opening happens once.
        Corvane::SetBool(SaveKeys::GAINED_EXTRA_RESOURCES_RV, true);
    }
}

void ExtraResourcesDropZone::OnRewardAdSuccess(Player* player) {
    OnPackageOpened();
    HideRVOppertunity(player);
    // Reported for the free crate too, with what it spilled.
    RewardVideoAnalytics::SetupEvent(AdLocations::Reward::EXTRA_RESOURCES);
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        RewardVideoAnalytics::SetResourcesGiven(spawner->GetGeneratedResourcesToSpawn());
    }
    RewardVideoAnalytics::RVWatched();
    ReleasePlayer(player);
    // Cleared last, when HideRVOppertunity has already withdrawn interaction, so dropping this
    // flag cannot start another countdown.
    m_isAdShowing = false;
}

void ExtraResourcesDropZone::OnRewardAdFailed(Player* player) {
    m_isAdShowing = false;
    // The player is probably still in the zone and TryInteract runs every frame, so without this
    // the countdown would fill again and request another video. OnPlayerExit lifts it.
    m_canRetry = false;
    ReleasePlayer(player);
}

void ExtraResourcesDropZone::OnPackageOpened() {
    if (m_opened) {
        return;
    }
    // Set before anything is spilled or called back, so a repeated call cannot spill the goods
    // twice.
    m_opened = true;
    DroppablePackage::OnPackageOpened();
    if (ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get()) {
        spawner->SpawnExtraResources();
    }
    SetCountdownVisible(false);
    // Lets the station time its next crate from this moment, although this one stays on the ground
    // with its goods.
    InvokeOpenedCallback();
}

void ExtraResourcesDropZone::HideRVOppertunity(Player* player) {
    SetCanInteract(false);
    StopPulsingRoutine();
    if (SpeechBubble* bubble = m_activeSpeechBubble.Get(); bubble && bubble->GetAnimator()) {
        bubble->GetAnimator()->PlayDisappear(nullptr);
    }
    SetActive(m_interactionArea, false);
    // The area was just switched off, possibly with the player still inside it, so the player is
    // told explicitly to forget it.
    if (player) {
        player->ClearInteractionArea();
    }
}

void ExtraResourcesDropZone::OnPlayerEnter(CharacterBase* /*character*/) {
    if (m_isShowingSpeechBubble) {
        if (SpeechBubble* bubble = m_activeSpeechBubble.Get(); bubble && bubble->GetAnimator()) {
            bubble->GetAnimator()->ScaleUp();
        }
    }
}

void ExtraResourcesDropZone::OnPlayerExit() {
    DroppablePackage::OnPlayerExit();
    if (m_isShowingSpeechBubble) {
        if (SpeechBubble* bubble = m_activeSpeechBubble.Get(); bubble && bubble->GetAnimator()) {
            bubble->GetAnimator()->ScaleDown(false);
        }
    }
    m_canRetry = true;
}

bool ExtraResourcesDropZone::CanRecycleZone() {
    ExtraResourcesSpawner* spawner = m_extraResourcesSpawner.Get();
    return !spawner || spawner->IsStorageEmpty();
}

SpeechBubble* ExtraResourcesDropZone::GetActiveSpeechBubble() const {
    return m_activeSpeechBubble.Get();
}

ExtraResourcesSpawner* ExtraResourcesDropZone::GetSpawner() const {
    return m_extraResourcesSpawner.Get();
}
