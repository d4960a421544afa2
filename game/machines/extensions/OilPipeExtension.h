#pragma once
// The oil pipe: an extension standing on an oil deposit that the player has to drill open before its
// purchase area opens. The crack is shown by the stage (tutorial or initial state); standing still
// on it starts the player's drilling.
#include "game/characters/IPlayerInteractionInterface.h"
#include "game/machines/extensions/MachineExtensionBase.h"

namespace engine {
class MeshRenderer;
}
namespace TQCore {
class AnimatorHelper;
}

class OilPipeExtension : public MachineExtensionBase, public IPlayerInteractionInterface {
    WC_TYPE_NAME(OilPipeExtension)
public:
    static constexpr const char* ANIM_CRACK_APPEAR = "Appear";

    void Fields(engine::FieldSet& f) override;
    void Start() override;

    void OnPurchased(int purchaseLevel, CharacterBase* buyer, bool purchasedFromSaveData) override;

    // Shows the deposit. unlockedDuringGameplay: the crack opens now and waits to be drilled;
    // otherwise it was drilled in an earlier run and is finished at once, and its purchase area opens
    // unless hasBeenBuilt. initialOilPipeBuildCallback runs on the pipe's next purchase.
    void ShowCrack(Callback initialOilPipeBuildCallback, bool unlockedDuringGameplay, bool hasBeenBuilt);
    bool HasBeenDrilled() const { return m_hasBeenDrilled; }
    // The tutorial item (an IFTUEItem) that shows the crack, when a tutorial step does.
    engine::Component* GetFtueDrill() const { return m_ftueDrill.Get(); }
    void SetFtueDrill(engine::Component* item) { m_ftueDrill = item; }
    // Told once when the drilling finishes (the stage keeps a record of drilled deposits).
    void ListenToDrilled(Callback callback) { m_drilledCallback = std::move(callback); }

    // IPlayerInteractionInterface: drilling starts only on an undrilled deposit, with empty hands, and
    // for a player that is neither drilling nor held in place by anything else.
    bool TryInteract(CharacterBase* player) override;
    void OnPlayerEnter(CharacterBase*) override {}
    void OnPlayerExit() override {}
    bool CanInteractWhenMoving() override { return false; }

    // For pipes built in code (tests).
    void SetInteractionCollider(engine::Collider* collider);

protected:
    void HiddenOnEnter() override;
    void PreBuildOnEnter() override;

private:
    void FinishDrilling();
    void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
    void SetInteractionColliderEnabled(bool enabled);

    engine::Handle<engine::GameObject> m_preDrilledParticle;
    engine::Handle<engine::GameObject> m_postDrilledParticle;
    engine::Handle<TQCore::AnimatorHelper> m_crackAnimator;
    engine::Handle<engine::GameObject> m_allFloorVisuals;
    engine::Handle<engine::Collider> m_interactionCollider;
    engine::Handle<engine::Component> m_ftueDrill;
    std::vector<engine::Handle<engine::MeshRenderer>> m_oilSpotRenderers;
    bool m_hasBeenDrilled = false;
    Callback m_initialLevelPurchasedCallback;
    Callback m_drilledCallback;
};
