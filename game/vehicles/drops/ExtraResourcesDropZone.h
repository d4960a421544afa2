#pragma once
// The extra-resources crate: when it lands it shows a bubble listing the goods it holds, free the
// first time in the game ("gained_extra_resources_rv" not yet set) and for a rewarded video after
// that. When the player's countdown fills, the video plays (or, for the free crate, nothing does)
// and the goods spill into the crate's output; the crate then stays until they have all been picked
// up and the station takes it away. A failed video leaves the crate closed until the player steps
// out and back in. The bubble's rows follow the machines built meanwhile.
//
// Authored: those of DroppablePackage, plus "m_interactionArea", "m_extraResourcesSpawner",
// "m_flare", "m_itemSpawnParticle" (unused), "m_rvSpeechBubble", "m_freeSpeechBubble",
// "m_isShowingSpeechBubble" (entering and leaving scale the bubble), "m_itemSpawnValues" (unused).
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/vehicles/drops/DroppablePackage.h"

#include <vector>

class ExtraResourcesSpawner;
class Player;
class SpeechBubble;

class ExtraResourcesDropZone : public DroppablePackage {
    WC_TYPE_NAME(ExtraResourcesDropZone)
public:
    static constexpr float DELAY_BEFORE_PULSING = 40.0f;
    static constexpr float DELAY_AFTER_PULSING = 10.0f;
    static constexpr const char* ID_CHECK_FURNACE = "furnace";
    static constexpr const char* ID_CHECK_OIL_DISTILLATION = "distillation";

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
    bool CanInteract() override;
    void OnPlayerEnter(CharacterBase* character) override;
    void OnPlayerExit() override;

    void PopulateSpeechBubbleData();
    void ShowSpeechBubble();
    void OnRewardAdSuccess(Player* player);
    void OnRewardAdFailed(Player* player);
    void HideRVOppertunity(Player* player);
    void StopPulsingRoutine();

    SpeechBubble* GetActiveSpeechBubble() const;
    bool IsOpened() const { return m_opened; }
    bool CanRetry() const { return m_canRetry; }
    ExtraResourcesSpawner* GetSpawner() const;

private:
    engine::Routine AppearThenOpenable();
    engine::Routine Pulsing();
    void GameplayEvents_BuildingBuiltEvent();
    void ReleasePlayer(Player* player);
    static void SetActive(const engine::Handle<engine::GameObject>& go, bool active);

    engine::Handle<engine::GameObject> m_interactionArea;
    engine::Handle<ExtraResourcesSpawner> m_extraResourcesSpawner;
    engine::Handle<engine::GameObject> m_flare;
    engine::Handle<engine::GameObject> m_itemSpawnParticle;
    engine::Handle<SpeechBubble> m_rvSpeechBubble;
    engine::Handle<SpeechBubble> m_freeSpeechBubble;
    engine::Handle<SpeechBubble> m_activeSpeechBubble;
    bool m_isShowingSpeechBubble = false;
    bool m_isAdShowing = false;
    bool m_canRetry = true;
    bool m_opened = false;
    engine::RoutineHandle m_pulsingRoutine;
    std::vector<int> m_itemSpawnValues;
    // The player this crate stopped while its video played.
    engine::Handle<Player> m_blockedPlayer;
};
