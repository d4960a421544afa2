#pragma once
// A button of the customisation shop for one item. It shows the item's picture, its price, a lock
// and a video button as the item's state asks, and plays the state's animation: "Equipped" or
// "Equip" when unlocked, else "ProgressReward", "CantAfford", "RVLocked" or "HighlightedAvailable".
// A press puts an unlocked item on, asks for a rewarded video ("reward_cosmetic") for a video item,
// or pays the price into the bank and buys the item. Refreshes on every balance change and equip
// notice while shown.
//
// Authored: "m_icon", "m_lockedImage" (object), "m_unlockTextFormat", "m_lockedText", "m_price",
// "m_mainButton", "m_videoRewardButton", "m_animator", "m_vfx" (template), "m_vfxParent",
// "m_priceFormat" (empty: the price reads "$1,200").
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/util/widgets/ClickListener.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
namespace TQCore {
class AnimatorHelper;
}

namespace TQGameplay {

class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

class ObjectCustomisationUIItem : public engine::Component {
    WC_TYPE_NAME(ObjectCustomisationUIItem)
public:
    static constexpr const char* ANIM_EQUIPPED = "Equipped";
    static constexpr const char* ANIM_LOCKED = "Locked";
    static constexpr const char* ANIM_EQUIP = "Equip";
    static constexpr const char* ANIM_PURCHASE = "Purchase";
    static constexpr const char* ANIM_RV_LOCKED = "RVLocked";
    static constexpr const char* ANIM_CANT_AFFORD = "CantAfford";
    static constexpr const char* ANIM_LOCKED_NO_PRICE = "LockedNoPrice";
    static constexpr const char* ANIM_PROGRESS_REWARD = "ProgressReward";
    static constexpr const char* ANIM_HIGHLIGHTED_AVAILABLE = "HighlightedAvailable";
    static constexpr const char* ANIM_RANDOM_SELECTION_PICK_HINT = "RandomSelectionPickHint";
    static constexpr const char* ANIM_RANDOM_SELECTION_PICKED = "RandomSelectionPicked";
    // How long a press's effect stays.
    static constexpr float EFFECT_TIME = 0.6f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Configure(ObjectCustomisationItemData* item);
    virtual void UpdateButton();
    void OnPress();
    // The random unlock's sweep over the buttons.
    void PlayPickHint();
    TQCore::AnimatorHelper* GetAnimator() const;

    ObjectCustomisationItemData* GetItem() const { return m_customisationItemData; }
    // The state UpdateButton last played.
    const std::string& GetShownState() const { return m_shownState; }
    bool IsMainButtonInteractable() const;
    bool IsVideoButtonShown() const;
    bool IsPriceShown() const;
    engine::ui::Button* GetMainButton() const;

private:
    void ShowEffect();
    engine::Routine RemoveEffectAfter(float seconds, engine::Handle<engine::GameObject> effect);
    void Play(const char* state);
    void BaseBank_MoneyValueChanged(std::int64_t value, const std::string& currency);
    void ObjectCustomisationEvents_ItemEquipped(const ObjectCustomisationItemData* item);
    // A locked item that a rewarded video unlocks (a video item, or a progress reward once declined).
    bool IsVideoUnlock() const;

    engine::Handle<engine::ui::Image> m_icon;
    engine::Handle<engine::GameObject> m_lockedImage;
    std::string m_unlockTextFormat = "LEVEL";
    engine::Handle<engine::ui::Text> m_lockedText;
    engine::Handle<engine::ui::Text> m_price;
    engine::Handle<engine::ui::Button> m_mainButton;
    engine::Handle<engine::ui::Button> m_videoRewardButton;
    engine::Handle<TQCore::AnimatorHelper> m_animator;
    engine::TemplateRef m_vfx;
    engine::Handle<engine::Transform> m_vfxParent;
    std::string m_priceFormat;

    ObjectCustomisationItemData* m_customisationItemData = nullptr;
    std::string m_clientId;
    const ObjectCustomisationCategoryData* m_upgradeCategory = nullptr;
    std::string m_shownState;
    engine::Handle<engine::GameObject> m_effect;
    bool m_listening = false;
    bool m_videoPending = false;
    ClickListener m_main;
    ClickListener m_video;
};

} // namespace TQGameplay
