/*
 * Runs a pad where the player pays resources for successive purchase levels of an owner.
 * Initialize must come first: it loads the owner's record and replays saved levels to the owner a
 * frame later. EnableSpeechBubble opens the current level's requirements as bubble rows; items
 * count them down through PreReceiveItem and ReceiveItem, and the last one leads to
 * CompletePurchase. That tells the owner, raises the level, saves, and reports to the registry a
 * frame later. The open requirements, the record and the bubble rows describe the same state, so a
 * change to one has to reach the others.
 */
#include "game/purchasing/PurchaseArea.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/bag/CharacterBag.h"
#include "game/core/GameManager.h"
#include "game/core/events/GameplayEvents.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/records/HybridSaveRecords.h"
#include "game/persistence/settings/GameSettings.h"
#include "game/purchasing/IPurchaseAreaInterface.h"
#include "game/purchasing/IPurchaseRegistry.h"
#include "game/purchasing/SpeechBubble.h"
#include "game/purchasing/SpeechBubbleAnimator.h"
#include "game/purchasing/SpeechBubbleRow.h"
#include "game/resources/ResourceItem.h"
#include "game/resources/ResourcePools.h"
#include "game/services/Trellis.h"
#include "game/util/audio/AudioSoundList.h"

#include <algorithm>

WC_REGISTER_COMPONENT(PurchaseArea);

void PurchaseArea::PurchaseAreaDataMultiple::Fields(engine::FieldSet& f) {
    f.StructList("m_purchasesAreaData", m_purchasesAreaData);
}

// The outer list has one entry per purchase level, the first at index 0; each entry holds the
// resources asked for at that level.
void PurchaseArea::Fields(engine::FieldSet& f) {
    f.StructList("m_purchasesAreaDataMultiple", m_purchasesAreaDataMultiple);
    f.Field("m_area", m_area);
}

void PurchaseArea::Awake() {
    m_speechBubble = GetGameObject()->GetComponentInChildren<SpeechBubble>(true);
    GameplayEvents::SubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &PurchaseArea::GameplayEvents_StageComplete));
}

void PurchaseArea::OnDestroy() {
    // The delegate is built afresh, so the removal counts on it comparing equal to the one Awake
    // bound from the same object and method.
    GameplayEvents::UnsubscribeStageComplete(
        GameplayEvents::BasicDelegate::Bind(this, &PurchaseArea::GameplayEvents_StageComplete));
    // At shutdown the world may already be gone, and its scheduler with it.
    if (m_loadRoutine && engine::World::HasCurrent()) {
        engine::World::Current().GetScheduler().Stop(m_loadRoutine);
    }
}

// Purchases still go through after this; SaveRecord and the disk write are skipped until
// Initialize sets the flag again.
void PurchaseArea::GameplayEvents_StageComplete() {
    // The stage's records may be deleted right after this; nothing may write them again.
    m_canSave = false;
}

// ---------------------------------------------------------------------------------------------
// Owner, record and replay

IPurchaseAreaInterface* PurchaseArea::GetOwner() const {
    // m_purchase is a raw pointer and cannot tell that its object died; the handle can. An owner
    // that is no engine object has no handle to ask, so it must outlive the area.
    if (m_ownerIsObject && !m_purchaseAlive.GetObject()) {
        return nullptr;
    }
    return m_purchase;
}

void PurchaseArea::Initialize(IPurchaseAreaInterface* purchaseAreaInterface, bool capResources) {
    m_purchaseLevel = 0;
    m_purchase = purchaseAreaInterface;
    // Casts across from the interface to the engine base class; gives null for an owner that does
    // not derive from it, and for a null owner.
    const auto* ownerObject = dynamic_cast<const engine::Object*>(purchaseAreaInterface);
    m_ownerIsObject = ownerObject != nullptr;
    m_purchaseAlive = engine::HandleBase(ownerObject);
    m_capResourceIntake = capResources;
    m_didPurchase = false;
    m_canSave = true;
    m_replayPending = false;
    m_completeAfterReplay = false;
    m_purchasesAreaContainer.clear();
    if (SpeechBubble* bubble = GetSpeechBubble()) {
        bubble->ClearAllRows();
    }
    LoadOrSetupData();

    // A second Initialize soon after the first finds the earlier replay still waiting; left
    // running, it would call the owner as well as the new one.
    if (m_loadRoutine) {
        engine::World::Current().GetScheduler().Stop(m_loadRoutine);
        m_loadRoutine = {};
    }
    if (m_purchaseLevel > 0) {
        // Raised here, not in the routine, so that a bubble opened in this same frame already
        // finds it and holds back a purchase.
        m_replayPending = true;
        m_loadRoutine = engine::World::Current().GetScheduler().Start(
            LoadPurchase(engine::Handle<PurchaseArea>(this), m_purchaseLevel), nullptr);
    }
}

void PurchaseArea::LoadOrSetupData() {
    m_activeSaveData = PurchaseAreaSaveData{};
    IPurchaseAreaInterface* owner = GetOwner();
    if (!owner) {
        return;
    }
    const int levelOverride = owner->GetLevelOverrideIndex();
    // Zero is a valid override. The level is remembered so that later saves go to the record that
    // was loaded, even if the current level changes.
    m_recordLevel = levelOverride >= 0 ? levelOverride : Trellis::CurrentLevel();
    if (std::optional<PurchaseAreaSaveData> saved =
            HybridSaveManager::GetSavedDataFromKey<PurchaseAreaSaveData>(owner->GetConnectedClientID(),
                                                                         m_recordLevel)) {
        m_activeSaveData = std::move(*saved);
    }
    // The level indexes the authored table and is replayed to the owner: keep it in range.
    const int maxLevel = GetNumPurchaseLevels();
    // The upper end is included: with 3 authored levels a saved 3 means all are bought, a saved 5
    // becomes 3 and a saved -1 becomes 0. Only the copy in memory is corrected here; the next
    // SaveRecord passes it on.
    const int level = std::clamp(m_activeSaveData.purchaseLevel, 0, maxLevel);
    if (level != m_activeSaveData.purchaseLevel) {
        engine::Log("purchase area " + GetRecordSubKey() + ": saved level " +
                    std::to_string(m_activeSaveData.purchaseLevel) + " cut to " + std::to_string(level));
        m_activeSaveData.UpdatePurchaseLevel(level);
    }
    m_purchaseLevel = level;
    m_hasRecord = true;
}

engine::Routine PurchaseArea::LoadPurchase(engine::Handle<PurchaseArea> self, int savedLevel) {
    if (savedLevel <= 0) {
        co_return;
    }
    co_await engine::NextFrame{};
    // The area may be destroyed while the routine waits, so it is fetched from the handle again
    // after each wait.
    PurchaseArea* area = self.Get();
    if (!area) {
        co_return;
    }
    area->m_replayPending = false;
    // Owners rebuild everything up to this level from this one call.
    if (IPurchaseAreaInterface* owner = area->GetOwner()) {
        // Levels count from 0: with 3 saved, the owner gets one call with 2.
        owner->OnPurchased(savedLevel - 1, nullptr, true);
    }
    // Carries out the purchase FinishFill put off. The conditions are tested again because the
    // owner's callback may have changed the area.
    if (area->m_completeAfterReplay) {
        area->m_completeAfterReplay = false;
        if (area->m_purchasesAreaContainer.empty() && area->CanShowSpeechBubble() &&
            !area->IsFullyPurchased()) {
            area->Purchase();
        }
    }
    co_await engine::NextFrame{};
    if ((area = self.Get())) {
        area->m_loadRoutine = {};
        area->RegisterWithTutorial();
    }
}

int PurchaseArea::GetPurchaseLevel() {
    if (!m_hasRecord && GetOwner()) {
        LoadOrSetupData();
    }
    return m_purchaseLevel;
}

std::string PurchaseArea::GetRecordSubKey() const {
    IPurchaseAreaInterface* owner = GetOwner();
    return owner ? HybridSaveManager::RecordSubKey(owner->GetConnectedClientID(), m_recordLevel)
                 : std::string();
}

void PurchaseArea::SaveRecord() {
    IPurchaseAreaInterface* owner = GetOwner();
    if (!m_canSave || !owner) {
        return;
    }
    HybridSaveManager::SaveDataUsingKey(owner->GetConnectedClientID(), m_activeSaveData, m_recordLevel);
}

void PurchaseArea::UpdateSaveData() {
    // Seeds the record with the open types; once it has item data, only the counts change. The
    // loop leaves types no longer in the container alone, so the 0 noted for them stays.
    if (!m_activeSaveData.HasItemData()) {
        m_activeSaveData.SetCurrentItemData(m_purchasesAreaContainer);
    }
    for (const auto& [type, data] : m_purchasesAreaContainer) {
        m_activeSaveData.UpdateNumRequired(type, data.GetNumRemaining());
    }
    SaveRecord();
}

// ---------------------------------------------------------------------------------------------
// Requirements and bubble

int PurchaseArea::GetNumPurchaseLevels() const {
    // A pre-built owner may force a purchase on an area authored without levels.
    return std::max(1, static_cast<int>(m_purchasesAreaDataMultiple.size()));
}

// Uses the real table size, unlike GetNumPurchaseLevels: an empty table counts as 1 level there,
// yet here 0 < 0 is false, as there is nothing to show.
bool PurchaseArea::CanShowSpeechBubble() {
    return m_purchaseLevel < static_cast<int>(m_purchasesAreaDataMultiple.size());
}

SpeechBubble* PurchaseArea::GetSpeechBubble() const {
    return m_speechBubble.Get();
}

CharacterBase* PurchaseArea::GetInteractingPlayer() const {
    return m_interactingPlayer.Get();
}

engine::GameObject* PurchaseArea::GetArea() const {
    return m_area.Get();
}

void PurchaseArea::EnableArea(bool enable) {
    if (engine::GameObject* area = m_area.Get()) {
        area->SetActive(enable);
    }
}

void PurchaseArea::EnableSpeechBubble(bool shouldEnable) {
    // The level is not raised until the owner's callback returns, so filling now would open the
    // level just paid for. The request is kept, a later one replacing an earlier, and
    // CompletePurchase carries it out.
    if (m_purchasing) {
        m_pendingBubble = shouldEnable ? 1 : 0;
        return;
    }
    if (!CanShowSpeechBubble()) {
        return;
    }
    SpeechBubble* bubble = GetSpeechBubble();
    SpeechBubbleAnimator* animator = bubble ? bubble->GetAnimator() : nullptr;
    if (shouldEnable) {
        const int level = m_purchaseLevel;
        FillData();
        if (m_purchaseLevel != level) {
            return; // nothing was open: the purchase has completed and the bubble is on its way out
        }
        if (animator) {
            animator->PlayAppear(nullptr);
        } else if (bubble) {
            bubble->GetGameObject()->SetActive(true);
        }
    } else if (animator) {
        animator->PlayDisappear(nullptr);
    } else if (bubble) {
        bubble->GetGameObject()->SetActive(false);
    }
}

void PurchaseArea::FillData() {
    if (m_purchaseLevel < 0 || m_purchaseLevel >= static_cast<int>(m_purchasesAreaDataMultiple.size())) {
        return;
    }
    // Past the first level the area improves what it built.
    if (SpeechBubble* bubble = GetSpeechBubble()) {
        bubble->SetUpgradeMark(m_purchaseLevel > 0);
    }
    for (const PurchaseAreaData& requirement :
         m_purchasesAreaDataMultiple[m_purchaseLevel].GetPurchasesAreaData()) {
        AddRequirement(requirement);
    }
    // Runs after the loop, not inside it, because it may complete the purchase and change
    // m_purchaseLevel.
    FinishFill();
}

void PurchaseArea::AddRequirement(PurchaseAreaData requirement) {
    const GameEnums::ResourceType type = requirement.GetResourceType();
    // The type is already open, so showing the bubble again keeps its progress and adds no second
    // row.
    if (m_purchasesAreaContainer.count(type) != 0) {
        return;
    }
    // A saved count is cut into 0..required; none saved means all of it.
    requirement.Initialize(
        std::max(0, m_activeSaveData.GetNumResourcesRemainingForType(type, requirement.GetNumRequired())));
    // With 12 required, 5 saved opens a row for 5 and nothing saved opens one for 12; a saved 0 or
    // less ends here without a row.
    if (requirement.GetNumRemaining() <= 0) {
        // Kept in the record as complete, so a restart does not ask for this type again.
        m_activeSaveData.UpdateNumRequired(type, 0);
        return;
    }
    if (SpeechBubble* bubble = GetSpeechBubble()) {
        bubble->CreateRow(requirement.GetResourceData(), requirement.GetNumRemaining());
    }
    m_purchasesAreaContainer.emplace(type, requirement);
}

void PurchaseArea::FinishFill() {
    UpdateSaveData();
    // An empty container here means the level is already paid, for instance after a quit while the
    // last item was flying, since PreReceiveItem had saved it as counted. No further item would
    // arrive to complete it, so it is completed from here.
    if (!m_purchasesAreaContainer.empty() || m_purchasing || IsFullyPurchased()) {
        return;
    }
    if (m_replayPending) {
        m_completeAfterReplay = true; // the owner must see the saved levels before this one
        return;
    }
    Purchase();
}

const PurchaseAreaData* PurchaseArea::TryGetPurchaseAreaData(GameEnums::ResourceType type) const {
    auto it = m_purchasesAreaContainer.find(type);
    return it == m_purchasesAreaContainer.end() ? nullptr : &it->second;
}

int PurchaseArea::GetMaxRequiredResourceOfType(GameEnums::ResourceType resourceType) {
    const PurchaseAreaData* data = TryGetPurchaseAreaData(resourceType);
    return data ? data->GetNumRequired() : 0;
}

// ---------------------------------------------------------------------------------------------
// Receiving

bool PurchaseArea::CanTransactionHappen() {
    const engine::GameObject* zone = m_area ? m_area.Get() : GetGameObject();
    // After a purchase m_didPurchase keeps this closed until OnPlayerEnter sees a new visit, so a
    // player who stays on the pad does not go on to pay for the next level.
    return zone && zone->IsActiveInHierarchy() && !m_didPurchase && !IsFullyPurchased();
}

bool PurchaseArea::CheckResourceNeeded(GameEnums::ResourceType resourceType) {
    if (!m_capResourceIntake) {
        return true;
    }
    const PurchaseAreaData* data = TryGetPurchaseAreaData(resourceType);
    return data && data->GetNumRemaining() > 0;
}

void PurchaseArea::PreReceiveItem(ResourceItem* item) {
    if (!item) {
        return;
    }
    auto it = m_purchasesAreaContainer.find(item->GetResourceType());
    if (it == m_purchasesAreaContainer.end() || it->second.GetNumRemaining() <= 0) {
        return;
    }
    // Fill counts an item as it sets off, so CheckResourceNeeded does not ask for it twice;
    // ResourceReceived counts it on landing, and the level completes on that second count.
    it->second.Fill();
    // The bag has already saved itself without the item: count it here too, so a quit while it
    // flies loses it on neither side.
    m_activeSaveData.UpdateNumRequired(it->first, it->second.GetNumRemaining());
    SaveRecord();
}

void PurchaseArea::ReceiveItem(ResourceItem* item) {
    if (!item) {
        return;
    }
    const GameEnums::ResourceType type = item->GetResourceType();
    auto it = m_purchasesAreaContainer.find(type);
    if (it == m_purchasesAreaContainer.end()) {
        return; // not wanted (an uncapped area): it stays where it landed
    }
    it->second.ResourceReceived();
    if (!CheckIfPurchased(type)) {
        // CheckIfPurchased may have erased the entry, which makes the iterator invalid, so the
        // type is looked up again. False can also mean that this type is finished while others are
        // open; there is no row to update then.
        const PurchaseAreaData* open = TryGetPurchaseAreaData(type);
        SpeechBubble* bubble = GetSpeechBubble();
        if (SpeechBubbleRow* row = open && bubble ? bubble->GetRow(type) : nullptr) {
            row->SetQuantity(open->GetNumRemaining());
        }
    }
    // Reads the item, so it has to come before the item goes back to the pool.
    GameplayEvents::SendIncreaseLevelProgressBarEvent(static_cast<float>(item->GetXPAmount()),
                                                      GetTransform()->GetPosition());
    ResourcePools::ReturnToPool(item);
    UpdateSaveData();
    if (m_resourceReceivedCallback) {
        // Called through a copy: the listener may take itself off from inside.
        const Callback callback = m_resourceReceivedCallback;
        callback();
    }
}

// Answers true only when the whole level was completed. With two types open, the last item of the
// first removes its row and gives false; the last item of the second calls Purchase and gives
// true.
bool PurchaseArea::CheckIfPurchased(GameEnums::ResourceType type) {
    auto it = m_purchasesAreaContainer.find(type);
    if (it == m_purchasesAreaContainer.end() || !it->second.AllResourcesDelivered()) {
        return false;
    }
    m_purchasesAreaContainer.erase(it);
    m_activeSaveData.UpdateNumRequired(type, 0);
    if (SpeechBubble* bubble = GetSpeechBubble()) {
        bubble->RemoveRow(type);
    }
    if (!m_purchasesAreaContainer.empty()) {
        return false;
    }
    Purchase();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Purchases

void PurchaseArea::Purchase() {
    // The buyer is null when the player left the pad while the last items were flying, as
    // OnPlayerExit clears it.
    CompletePurchase(m_interactingPlayer.Get(), false);
}

void PurchaseArea::ForcePurchase() {
    if (m_purchasing || IsFullyPurchased()) {
        engine::Log("purchase area " + GetRecordSubKey() + ": forced purchase ignored (" +
                    (m_purchasing ? "a purchase is under way)" : "every level is bought)"));
        return;
    }
    CompletePurchase(nullptr, true);
}

void PurchaseArea::CompletePurchase(CharacterBase* buyer, bool forced) {
    const int completedLevel = m_purchaseLevel;
    // While the owner is being called, this makes ForcePurchase, FinishFill and EnableSpeechBubble
    // hold back, so the callback cannot start a second purchase of the same level through them.
    m_purchasing = true;
    if (IPurchaseAreaInterface* owner = GetOwner()) {
        owner->OnPurchased(completedLevel, buyer, false);
    }
    m_purchasing = false;

    // Raised only after the callback, so an owner that asks GetPurchaseLevel from inside it still
    // gets the level being completed.
    m_purchaseLevel = completedLevel + 1;
    m_purchasesAreaContainer.clear();
    if (SpeechBubble* bubble = GetSpeechBubble()) {
        SpeechBubbleAnimator* animator = bubble->GetAnimator();
        if (forced) {
            bubble->ClearAllRows();
            if (animator) {
                animator->PlayHidden();
            } else {
                bubble->GetGameObject()->SetActive(false);
            }
        } else if (animator) {
            animator->PlayDisappear(nullptr);
        } else {
            bubble->GetGameObject()->SetActive(false);
        }
    }
    m_activeSaveData.UpdatePurchaseLevel(m_purchaseLevel);
    if (!forced) {
        const float buildXP = static_cast<float>(
            Corvane::GetGameSettings().gushwellSettings.upgradeLevelSettings.upgradeLevelXPSettings.buildXP);
        GameplayEvents::SendIncreaseLevelProgressBarEvent(buildXP, GetTransform()->GetPosition());
        Corvane::PlayOneShotSFX(Corvane::GetAudioSoundList().PurchaseComplete);
    }
    // Drops the counts of the level just bought, so that they are not taken for the next level's.
    // The disk write below follows at once, so a finished purchase does not wait for some later
    // save.
    m_activeSaveData.ResetData();
    SaveRecord();
    if (m_canSave) {
        HybridSaveManager::SaveToDisk();
    }
    engine::World::Current().GetScheduler().Start(
        RegisterPurchaseNextFrame(engine::Handle<PurchaseArea>(this)), nullptr);
    m_didPurchase = true;

    if (m_pendingBubble >= 0) {
        const bool show = m_pendingBubble == 1;
        // Cleared first: EnableSpeechBubble may complete the next level too and come back through
        // here, where a stale request would be carried out again.
        m_pendingBubble = -1;
        EnableSpeechBubble(show);
    }
}

engine::Routine PurchaseArea::RegisterPurchaseNextFrame(engine::Handle<PurchaseArea> self) {
    co_await engine::NextFrame{};
    if (PurchaseArea* area = self.Get()) {
        area->RegisterWithTutorial();
    }
}

void PurchaseArea::RegisterWithTutorial() {
    if (!GameManager::Exist()) {
        return;
    }
    if (auto* registry = GameManager::Instance()->GetLevelFTUEController<IPurchaseRegistry>()) {
        registry->RegisterPurchase(this);
    }
}

// ---------------------------------------------------------------------------------------------
// Interaction

bool PurchaseArea::TryInteract(CharacterBase* player) {
    if (!player || !CanTransactionHappen()) {
        return false;
    }
    CharacterBag* bag = player->GetBag();
    if (!bag) {
        return false;
    }
    bag->DeliverItems(this);
    // True means the bag was asked to deliver, not that it held anything wanted.
    return true;
}

void PurchaseArea::OnPadMoved() {
    m_padMovedFrame = engine::Time::FrameCount();
    m_landedOn = nullptr;
}

bool PurchaseArea::WalkedIn(CharacterBase& character) {
    // The physics reports the pad landing under someone within a step or two of the move; the pad
    // may then blink off and on as what was built settles, with them still standing there.
    constexpr std::int64_t LANDING_FRAMES = 3;
    constexpr float STILL_THERE = 0.3f;
    const engine::Vec3 at = character.GetTransform()->GetPosition();
    // With the pad moved in frame 100, an entry in frame 103 still counts as the pad landing under
    // the character; one in frame 104 does not.
    if (engine::Time::FrameCount() - m_padMovedFrame <= LANDING_FRAMES) {
        m_landedOn = &character;
        m_landedAt = at;
        return false;
    }
    if (m_landedOn.Get() == &character) {
        engine::Vec3 moved = at - m_landedAt;
        // Only sideways movement counts: 0.2 away is still standing there, while 0.5 is a walk-in,
        // and the landing is then forgotten.
        moved.y = 0;
        if (moved.Length() < STILL_THERE) {
            return false;
        }
        m_landedOn = nullptr;
    }
    return true;
}

void PurchaseArea::OnPlayerEnter(CharacterBase* characterBase) {
    m_interactingPlayer = characterBase;
    // Only a real walk-in reopens the pad; otherwise a pad that a purchase moved under the player
    // would charge for the next level without a step taken.
    if (m_didPurchase && characterBase && WalkedIn(*characterBase)) {
        m_didPurchase = false; // a new visit may buy the next level
    }
    SpeechBubble* bubble = GetSpeechBubble();
    if (SpeechBubbleAnimator* animator = bubble ? bubble->GetAnimator() : nullptr) {
        animator->ScaleUp();
    }
}

void PurchaseArea::OnPlayerExit() {
    m_interactingPlayer = nullptr;
    SpeechBubble* bubble = GetSpeechBubble();
    if (SpeechBubbleAnimator* animator = bubble ? bubble->GetAnimator() : nullptr) {
        animator->ScaleDown(false);
    }
}
