#pragma once
// The mystery box: a crate that, once its countdown has filled under the player, opens and shows the
// next reward of the rotation in the mystery-box pop-up. Accepting (watching the video) claims the
// reward: extra resources spill from the box's own spawner, anything else is granted by the reward
// controller. Either way the box then vanishes and the station hears it was opened. The player stands
// still from the opening until the pop-up has closed.
//
// The flow always ends: a missing open animation plays nothing and goes on, no reward or no pop-up
// counts as a pop-up closed without a video.
//
// A box whose spilled items are still lying in its output keeps its drop point until they are all
// picked up, then frees it.
//
// Authored: those of DroppablePackage, plus "m_animationOpen", "m_interactionArea" (the zone's trigger
// object), "m_extraResourcesSpawner", "m_flare" (shown during the fall), "m_glowParticle" (shown while
// it waits to be opened).
#include "engine/core/Object.h"
#include "game/machines/mysterybox/RewardController.h"
#include "game/vehicles/drops/DroppablePackage.h"

#include <optional>

class ExtraResourcesSpawner;
class Player;

class MysteryBoxDroppable : public DroppablePackage {
    WC_TYPE_NAME(MysteryBoxDroppable)
public:
    static constexpr const char* POPUP_PATH = "Prefabs/Popups/PopUpMysteryBox";
    // Declared for the box's pulsing; nothing uses them.
    static constexpr float DELAY_BEFORE_PULSING = 40.0f;
    static constexpr float DELAY_AFTER_PULSING = 10.0f;
    // How often a box kept by its spilled items looks whether they have all been taken.
    static constexpr float RECYCLE_CHECK_INTERVAL = 1.0f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Drop(PackageDropController* controller, float dropHeight, int dropTimeMS,
              Callback packageOpenedCallback) override;
    void OnPackageDropped() override;
    void OnPackageOpened() override;
    bool CanRecycleZone() override;
    void OnInteractionTimerFinished() override;
    bool TryInteract(CharacterBase* player) override;
    void OnPlayerEnter(CharacterBase* /*character*/) override {}

    // The pop-up's continuation: whether the video was watched.
    void OnPopUpClosed(bool didCompleteRv);

    bool IsBoxOpen() const { return m_isBoxOpen; }
    const std::optional<RewardController::RewardData>& GetActiveReward() const { return m_activeRewardData; }
    ExtraResourcesSpawner* GetSpawner() const;

private:
    engine::Routine HideSpawnerOnceSetUp();
    engine::Routine OpenRoutine();
    engine::Routine VanishRoutine();
    engine::Routine RecycleWhenEmpty();
    void ShowPopUp();
    void ReleasePlayer();
    RewardController* Rewards() const;
    static void SetActive(const engine::Handle<engine::GameObject>& go, bool active);

    std::string m_animationOpen;
    engine::Handle<engine::GameObject> m_interactionArea;
    engine::Handle<ExtraResourcesSpawner> m_extraResourcesSpawner;
    engine::Handle<engine::GameObject> m_flare;
    engine::Handle<engine::GameObject> m_glowParticle;
    bool m_isBoxOpen = false;
    bool m_popUpClosed = false;
    std::optional<RewardController::RewardData> m_activeRewardData;
    // The player this box stopped, until the pop-up has closed.
    engine::Handle<Player> m_blockedPlayer;
};
